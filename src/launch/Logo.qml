import QtQuick
import Dravlin.Launch

// The mark over the name, drawn for a square of any size. It rises into place when it appears and on play().
Item {
    id: root

    readonly property real unit: Math.min(width, height) / 360
    readonly property bool playing: entrance.running
    // Without the name the logo needs no font, which the splash's first frame is quicker for.
    property bool named: true

    function play() {
        entrance.restart();
    }

    implicitWidth: 360
    implicitHeight: 360
    Accessible.role: Accessible.Graphic
    Accessible.name: "Dravlin"

    // Where the mark would sit if it and the name were centred as one; placed, not laid out, so that the name can
    // come later without moving it.
    Image {
        id: mark

        anchors.horizontalCenter: parent.horizontalCenter
        y: 65 * root.unit
        width: 144 * root.unit
        height: width
        source: "qrc:/images/logo.svg"
        sourceSize.width: width
    }

    Loader {
        id: name

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: mark.bottom
        anchors.topMargin: 20 * root.unit
        active: root.named

        sourceComponent: Text {
            text: "Dravlin"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.weight: Font.Bold
        }

        Binding {
            target: name.item
            property: "font.pixelSize"
            value: Math.max(1, 56 * root.unit)
        }
    }

    ParallelAnimation {
        id: entrance

        running: true

        NumberAnimation {
            target: mark
            property: "scale"
            from: 0.8
            to: 1
            duration: 500
            easing.type: Easing.OutBack
        }

        NumberAnimation {
            target: name
            property: "opacity"
            from: 0
            to: 1
            duration: 500
        }
    }
}
