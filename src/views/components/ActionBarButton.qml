import QtQuick
import Dravlin.Views

IconButton {
    iconColor: Theme.textOnDark
}
