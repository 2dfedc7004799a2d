import QtQuick
import Dravlin.Views

SimpleCheckboxSkin {
    id: root

    gap: DeviceScreen.pick([40, 30, 20, 15, 10, 7])
    boxRadius: width / 2
    symbol: "check_circle"

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        z: -1
        radius: width / 2
        color: Theme.brand
        opacity: root.down ? 0.5 : 0
    }
}
