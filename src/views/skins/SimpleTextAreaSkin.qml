import QtQuick
import Dravlin.Views

SimpleTextInputSkin {
    defaultHeight: Math.max(DeviceScreen.pick([172, 100, 66, 50, 33, 25]), 2 * Theme.controlHeight)
}
