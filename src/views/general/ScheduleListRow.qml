import QtQuick
import Dravlin.Views

// A date's header, or a visit with the progress of the document that is being fetched for it.
ListRowRenderer {
    id: root

    iconSize: entry.separator ? DeviceScreen.pick([120, 100, 64, 36, 32]) : DeviceScreen.pick([80, 80, 40, 40, 20])
    height: Math.max(implicitHeight, entry.separator ? DeviceScreen.pick([196, 128, 64, 36, 32]) : 0)
    // A download run disables the list, and its rows are then what the rep is watching.
    opacity: 1

    ProgressLine {
        objectName: "progressLine"
        x: root.leftPadding
        y: root.height - height - Theme.gapTiny
        width: root.availableWidth
        height: Theme.gapTiny
        visible: value > 0
        value: root.entry.progress
    }
}
