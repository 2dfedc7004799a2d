import QtQuick
import Dravlin.Views

SimpleRoundButtonSkin {
    padding: DeviceScreen.pick([20, 15, 10, 7.5, 5])
    implicitWidth: DeviceScreen.pick([128, 96, 64, 48, 32])
    implicitHeight: DeviceScreen.pick([124, 98, 66, 50, 33])
}
