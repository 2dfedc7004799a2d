import QtQuick
import QtQuick.Layouts
import Dravlin.Views

Rectangle {
    implicitHeight: 1
    Layout.fillWidth: true
    color: Theme.divider
}
