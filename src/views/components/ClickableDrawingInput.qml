import QtQuick
import Dravlin.Views

// Shows a signature, or its prompt, and leaves the signing to a screen of its own.
ClickableTextInput {
    id: root

    property var source
    readonly property ClickableDrawingInputSkin signature: background as ClickableDrawingInputSkin

    label: "Sign"
    textVisible: signature.prompting
    // As wide as the signature is drawn. A form's layout first takes the width its fields ask for, before the screen
    // gives it its own, and a field whose height changes in that first pass is never followed again (Qt 6.4).
    implicitWidth: Math.max(implicitContentWidth, signature.pictureWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight, signature.pictureHeight, Theme.iconSize) + topPadding + bottomPadding
    Accessible.description: errorString || (signature.hasValue ? "Signed" : "")

    background: ClickableDrawingInputSkin {
        caption: root.label
        padding: root.inset
        source: root.source
    }
}
