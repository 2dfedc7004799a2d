import QtQuick
import Dravlin.Views

// The tabs over a screen's panes, of which one is shown.
ButtonBar {
    tabs: true
    skin: SimpleTabbedViewNavigatorTabBarSkin {
    }
}
