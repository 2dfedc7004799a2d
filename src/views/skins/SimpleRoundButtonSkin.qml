import QtQuick
import Dravlin.Views

SimpleButtonSkin {
    corner: DeviceScreen.pick([40, 30, 20, 15, 10])
}
