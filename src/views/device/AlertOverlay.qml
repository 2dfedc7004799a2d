import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dravlin.Views

T.Popup {
    id: root

    required property Sheet sheet
    required property string heading
    required property string message

    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 2 * Theme.gapLarge, 360) : 0
    height: column.implicitHeight + 2 * padding
    padding: Theme.gapLarge
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
    }

    ColumnLayout {
        id: column

        width: root.availableWidth
        spacing: Theme.gap
        focus: true
        Keys.onEscapePressed: root.sheet.dismiss()

        HeadingText {
            text: root.heading
        }

        BodyText {
            text: root.message
            Accessible.role: Accessible.AlertMessage
        }

        PrimaryButton {
            objectName: "okButton"
            text: "OK"
            onClicked: root.sheet.dismiss()
        }
    }
}
