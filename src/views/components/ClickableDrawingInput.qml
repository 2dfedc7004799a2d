import QtQuick
import Dravlin.Views

// Shows a signature, or its prompt, and leaves the signing to a screen of its own.
ClickableTextInput {
    id: root

    property var source
    readonly property ClickableDrawingInputSkin signature: background as ClickableDrawingInputSkin

    label: "Sign"
    textVisible: signature.prompting
    implicitHeight: Math.max(implicitContentHeight, signature.pictureHeight, Theme.iconSize) + topPadding + bottomPadding
    Accessible.description: errorString || (signature.hasValue ? "Signed" : "")

    background: ClickableDrawingInputSkin {
        caption: root.label
        padding: root.inset
        source: root.source
    }
}
