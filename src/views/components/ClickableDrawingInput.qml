import QtQuick
import Dravlin.Views

// Shows a signature, or its prompt, and leaves the signing to a screen of its own.
ClickableTextInput {
    id: root

    property alias source: picture.image

    label: "Sign"
    implicitHeight: Math.max(implicitContentHeight, picture.height, Theme.iconSize) + topPadding + bottomPadding
    textVisible: picture.empty
    Accessible.description: errorString || (picture.empty ? "" : "Signed")

    PictureView {
        id: picture

        objectName: "imageDisplay"
        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        height: empty ? 0 : Math.min(implicitHeight, implicitHeight * width / implicitWidth)
        visible: !empty
    }
}
