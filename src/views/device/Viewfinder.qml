import QtQuick
import Dravlin.Views

// What the camera sees, or why there is nothing to see.
PictureView {
    id: root

    required property CameraSheet camera

    objectName: "viewfinder"
    image: camera.frame

    BusySpinner {
        anchors.centerIn: parent
        visible: root.empty && !banner.visible
        color: Theme.textOnDark
    }

    Banner {
        id: banner

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        z: 1
        width: Math.min(parent.width - 2 * Theme.gap, Theme.readableWidth)
        text: root.camera.errorText
        textName: "cameraErrorLabel"
    }
}
