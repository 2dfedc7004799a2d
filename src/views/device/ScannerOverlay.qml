import QtQuick
import Dravlin.Views

FullOverlay {
    id: root

    required property color accent
    required property string cancelLabel
    property alias aimingPicture: aim.image

    Viewfinder {
        anchors.fill: parent
        anchors.bottomMargin: doneButton.height + 2 * Theme.gapMedium
        camera: root.sheet as CameraSheet

        PictureView {
            id: aim

            anchors.fill: parent
            scaleMode: PictureView.Stretch
        }
    }

    PrimaryButton {
        id: doneButton

        objectName: "scannerDoneButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapMedium
        width: Math.min(parent.width - 2 * Theme.gap, Theme.readableWidth)
        height: Math.max(implicitHeight, Theme.controlHeight)
        text: root.cancelLabel
        chromeColor: root.accent
        textColor: root.accent.hslLightness > 0.6 ? Theme.ink : Theme.textOnDark
        onClicked: root.sheet.dismiss()
    }
}
