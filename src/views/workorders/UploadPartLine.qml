import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// One part of the upload: what has become of it, how far it is, and after a failure the button that sends it again.
RowLayout {
    id: root

    required property listRow entry
    property alias labelName: label.objectName
    property alias progressName: line.objectName
    property alias retryName: retryButton.objectName
    readonly property bool waiting: entry.status === "Waiting"
    readonly property bool failed: entry.status === "Failed"
    readonly property bool sent: entry.status === "Sent"

    signal retryClicked

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.minimumHeight: Theme.tapSize
    spacing: Theme.gapMedium
    // The screen keeps what has the focus in view.
    focus: !waiting && !sent

    Icon {
        name: root.sent ? "check_circle" : root.failed ? "error" : root.waiting ? "schedule" : "cloud_upload"
        color: root.sent ? Theme.success : root.failed ? Theme.danger : root.waiting ? Theme.outline : Theme.brand
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        spacing: Theme.gapSmall

        StrongText {
            id: label

            text: PortalText.show(root.entry.label)
            color: root.waiting ? Theme.quiet : Theme.ink
            Accessible.description: root.entry.status
        }

        ProgressLine {
            id: line

            value: root.entry.progress
            color: root.sent ? Theme.success : Theme.brand
        }
    }

    PrimaryButton {
        id: retryButton

        Layout.fillWidth: false
        visible: root.failed
        text: "Retry"
        iconName: "refresh"
        onClicked: root.retryClicked()
    }
}
