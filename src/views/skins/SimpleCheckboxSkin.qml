import QtQuick
import Dravlin.Views

// The box with its mark, and the metrics that go with it. Selecting changes only the mark.
Item {
    id: root

    property bool checked
    property bool down
    property real gap: DeviceScreen.pick([40, 30, 20, 15, 10, 8])
    property real boxRadius: Theme.gapTiny
    property alias symbol: symbol.name
    readonly property real borderSize: DeviceScreen.pick([6, 4, 3, 2, 2, 1])

    implicitWidth: DeviceScreen.pick([128, 96, 64, 48, 32, 24])
    implicitHeight: implicitWidth

    Rectangle {
        anchors.centerIn: parent
        width: 2 * Math.round(root.width * 0.35)
        height: width
        radius: root.boxRadius
        color: "transparent"
        border.width: root.borderSize
        border.color: root.down ? Theme.ink : Theme.quiet
    }

    Icon {
        id: symbol

        anchors.centerIn: parent
        visible: root.checked
        name: "check_box"
        size: root.width
        color: Theme.brand
    }
}
