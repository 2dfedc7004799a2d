import QtQuick
import Dravlin.Views

Rectangle {
    implicitWidth: DeviceScreen.pick([1200, 880, 600, 440, 300, 220])
    implicitHeight: DeviceScreen.pick([172, 128, 86, 65, 33, 43])
    radius: DeviceScreen.pick([48, 24, 24, 12, 12, 6]) / 2
    color: Theme.surface
}
