import QtQuick
import Dravlin.Views

Rectangle {
    id: root

    property bool down
    property bool selected
    property bool lined: true
    // Replaces the colours of all states, unless it is transparent.
    property color ownColor: "transparent"
    readonly property color stateColor: ownColor.a > 0 ? ownColor : Qt.alpha(down ? Theme.ink : Theme.brand, 0.09)

    color: ownColor.a > 0 ? ownColor : Theme.surface

    Rectangle {
        anchors.fill: parent
        visible: root.down || root.selected
        radius: root.radius

        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.stateColor
            }

            GradientStop {
                position: 1
                color: Qt.darker(root.stateColor, 1.25)
            }
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.lined
    }
}
