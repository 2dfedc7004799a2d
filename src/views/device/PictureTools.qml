import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// The buttons that get a pending picture and turn it. Its children join the row.
RowLayout {
    id: root

    property PendingPicture picture
    property bool turns: picture?.pending ?? false
    readonly property bool hasCameraRoll: picture?.hasCameraRoll ?? false

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gapTiny

    CaptionedButton {
        objectName: "cameraButton"
        visible: root.picture?.hasCamera ?? false
        text: "Take Picture"
        iconName: "photo_camera"
        onClicked: root.picture.takePicture()
    }

    CaptionedButton {
        objectName: "cameraRollButton"
        visible: root.hasCameraRoll
        text: "Camera Roll"
        iconName: "photo_library"
        onClicked: root.picture.pickFromCameraRoll()
    }

    CaptionedButton {
        objectName: "pullDesktopImageButton"
        visible: !root.hasCameraRoll
        text: "Choose File"
        iconName: "folder_open"
        onClicked: root.picture.pickFile()
    }

    CaptionedButton {
        objectName: "rotateRightButton"
        visible: root.turns
        text: "Rotate right"
        iconName: "rotate_right"
        onClicked: root.picture.rotateRight()
    }

    CaptionedButton {
        objectName: "rotateLeftButton"
        visible: root.turns
        text: "Rotate left"
        iconName: "rotate_left"
        onClicked: root.picture.rotateLeft()
    }
}
