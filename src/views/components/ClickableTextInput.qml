import QtQuick
import Dravlin.Views

// Shows a text, or its prompt, and leaves the editing to a screen of its own. A tap anywhere on it asks for that.
FieldButton {
    id: root

    // The caption of the button at its right edge.
    property string label: text ? "Edit" : "Add"
    readonly property ClickableTextInputSkin skin: background as ClickableTextInputSkin

    // Only makes the events that the field raises.
    property clickableTextInputEvent events

    signal actionClick(clickableTextInputEvent event)

    rightPadding: skin.buttonWidth + inset
    onClicked: actionClick(events.actionClick())

    background: ClickableTextInputSkin {
        caption: root.label
        hasValue: root.text !== ""
        padding: root.inset
    }
}
