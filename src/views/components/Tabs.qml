import QtQuick
import Dravlin.Views

SimpleTabbedViewNavigatorTabBarSkin {
}
