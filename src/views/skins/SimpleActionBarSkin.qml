import QtQuick
import Dravlin.Views

// Flat and without a shadow.
Rectangle {
    readonly property real contentHeight: DeviceScreen.pick([148, 120, 86, 65, 43])
    readonly property real titleSideSpace: DeviceScreen.pick([26, 20, 26, 20, 13])

    color: Theme.ink
}
