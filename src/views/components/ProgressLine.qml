import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dravlin.Views

// `value` runs from 0 to 1.
T.ProgressBar {
    id: root

    property color color: Theme.brand

    implicitHeight: 6
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(position * 100) + " percent"

    background: Rectangle {
        radius: height / 2
        color: Theme.divider

        Rectangle {
            width: root.position * parent.width
            height: parent.height
            radius: parent.radius
            color: root.color
        }
    }
}
