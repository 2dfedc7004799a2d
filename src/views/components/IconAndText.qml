import QtQuick
import Dravlin.Views

// What is written on a button, in its middle.
Item {
    id: root

    property alias iconName: icon.name
    property alias text: label.text
    property alias font: label.font
    property color color
    property real gap
    readonly property real textHeight: label.implicitHeight
    readonly property real iconRoom: iconName ? icon.size + gap : 0

    implicitWidth: iconRoom + Math.ceil(label.implicitWidth)
    implicitHeight: textHeight

    Icon {
        id: icon

        x: Math.max(0, Math.round((root.width - root.implicitWidth) / 2))
        anchors.verticalCenter: parent.verticalCenter
        size: 20
        color: root.color
    }

    StrongText {
        id: label

        x: icon.x + root.iconRoom
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - root.iconRoom - 2 * icon.x + 1
        horizontalAlignment: Text.AlignHCenter
        color: root.color
        Accessible.ignored: true
    }
}
