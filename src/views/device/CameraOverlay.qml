import QtQuick
import Dravlin.Views

FullOverlay {
    id: root

    readonly property CameraSheet camera: sheet as CameraSheet
    // The shutter stays under the thumb: below the picture, or beside it when the device lies on its side.
    readonly property bool wide: width > height
    readonly property real shutterRoom: shutter.width + 2 * Theme.gapLarge

    heading: "Take Picture"

    Viewfinder {
        anchors.fill: parent
        anchors.rightMargin: root.wide ? root.shutterRoom : 0
        anchors.bottomMargin: root.wide ? 0 : root.shutterRoom
        camera: root.camera
    }

    Pressable {
        id: shutter

        objectName: "shutterButton"
        x: root.wide ? parent.width - width - Theme.gapLarge : (parent.width - width) / 2
        y: root.wide ? (parent.height - height) / 2 : parent.height - height - Theme.gapLarge
        width: 76
        height: width
        text: "Take picture"
        enabled: root.camera.canCapture
        onClicked: root.camera.capture()

        background: Rectangle {
            radius: width / 2
            color: shutter.down ? Qt.darker(Theme.brand) : Theme.brand
            border.color: Theme.textOnDark
            border.width: shutter.visualFocus ? Theme.gapSmall : Theme.gapTiny
        }

        Icon {
            anchors.centerIn: parent
            name: "photo_camera"
            size: 32
            color: Theme.textOnDark
        }
    }
}
