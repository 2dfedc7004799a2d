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

    implicitWidth: iconRoom + Math.ceil(metrics.advanceWidth) + 1
    implicitHeight: textHeight

    TextMetrics {
        id: metrics

        font: label.font
        text: label.text
    }

    Icon {
        id: icon

        x: Math.round((label.width - label.contentWidth) / 2)
        anchors.verticalCenter: parent.verticalCenter
        size: 20
        color: root.color
    }

    StrongText {
        id: label

        x: root.iconRoom
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x
        horizontalAlignment: Text.AlignHCenter
        color: root.color
        Accessible.ignored: true
    }
}
