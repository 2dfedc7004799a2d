import QtQuick
import Dravlin.Views

ButtonBar {
    tabs: true
}
