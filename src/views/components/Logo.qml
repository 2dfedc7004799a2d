import QtQuick
import Dravlin.Views

// The mark over the name, drawn for a square of any size. It rises into place when it appears and on play().
Item {
    id: root

    readonly property real unit: Math.min(width, height) / 360
    readonly property bool playing: entrance.running

    function play() {
        entrance.restart();
    }

    implicitWidth: 360
    implicitHeight: 360
    Accessible.role: Accessible.Graphic
    Accessible.name: "Dravlin"

    Column {
        anchors.centerIn: parent
        spacing: 20 * root.unit

        Image {
            id: mark

            anchors.horizontalCenter: parent.horizontalCenter
            width: 144 * root.unit
            height: width
            source: "qrc:/images/logo.svg"
            sourceSize.width: width
        }

        Text {
            id: name

            text: "Dravlin"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(1, 56 * root.unit)
            font.weight: Font.Bold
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
