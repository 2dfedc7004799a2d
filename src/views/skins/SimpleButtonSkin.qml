import QtQuick
import Dravlin.Views

// The square button: a flat block of one colour under its border art, and the metrics that go with it.
Rectangle {
    id: root

    property color chromeColor: Theme.brand
    // The border art: a line around the button, and a shade over it while it is down.
    property color lineColor: "transparent"
    property color shadeColor: Theme.ink
    property bool down
    property bool focused
    property real corner: 0
    property real gap: DeviceScreen.pick([20, 15, 10, 7, 5])
    property real padding: DeviceScreen.pick([40, 30, 20, 15, 10])

    implicitWidth: DeviceScreen.pick([64, 64, 64, 48, 32])
    implicitHeight: DeviceScreen.pick([164, 128, 86, 65, 43])
    radius: corner / 2
    color: chromeColor
    border.color: focused ? shadeColor : lineColor
    border.width: focused ? 2 : lineColor.a > 0 ? 1 : 0

    Rectangle {
        anchors.fill: parent
        visible: root.down
        radius: root.radius
        color: root.shadeColor
        opacity: 0.16
    }
}
