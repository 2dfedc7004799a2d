import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dravlin.Views

// A message that has to be answered before anything else. Its children are its buttons.
T.Popup {
    id: root

    required property string heading
    required property string message
    default property alias buttons: buttons.data

    // The escape key was pressed.
    signal dismissed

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
        Keys.onEscapePressed: root.dismissed()

        HeadingText {
            text: root.heading
        }

        BodyText {
            text: root.message
            Accessible.role: Accessible.AlertMessage
        }

        FieldRow {
            id: buttons
        }
    }
}
