import QtQuick
import Dravlin.Views

// A signature field's box: the signature as wide as the room left of the button and as high as it is drawn, or,
// while there is none, the field's prompt.
ClickableTextInputSkin {
    id: root

    property alias source: picture.image
    readonly property real pictureWidth: picture.implicitWidth
    readonly property real pictureHeight: picture.height

    hasValue: !picture.empty

    PictureView {
        id: picture

        objectName: "imageDisplay"
        x: root.padding
        y: root.topRoom + root.padding
        width: root.width - x - root.padding - root.buttonWidth
        height: empty ? 0 : Math.min(implicitHeight, implicitHeight * width / implicitWidth)
        visible: !empty
    }
}
