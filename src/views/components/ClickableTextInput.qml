import QtQuick
import Dravlin.Views

// Shows a text, or its prompt, and leaves the editing to a screen of its own. A tap anywhere on it asks for that.
FieldButton {
    id: root

    // The caption of the button at its right edge.
    property string label: text ? "Edit" : "Add"
    readonly property ClickableTextInputSkin skin: background as ClickableTextInputSkin

    property clickableTextInputEvent tapped

    signal actionClick(clickableTextInputEvent event)

    rightPadding: skin.buttonWidth + inset
    onClicked: {
        tapped.type = "actionClick";
        actionClick(tapped);
    }

    background: ClickableTextInputSkin {
        caption: root.label
        hasValue: root.text !== ""
        padding: root.inset
    }
}
