import QtQuick
import QtQuick.Layouts
import Dravlin.Views

Card {
    id: root

    property QuestionsAndAnswersUtil builder
    readonly property PhotoQuestion photo: builder?.photo ?? null
    readonly property bool acceptable: photo?.acceptable ?? false

    Rectangle {
        Layout.fillWidth: true
        // Small enough to leave Accept in view on a phone.
        Layout.preferredHeight: Math.round(Math.max(root.Window.height / 5, Math.min(root.Window.height - 510, root.Window.height * 0.4)))
        radius: Theme.gapSmall
        color: Theme.background

        Icon {
            anchors.centerIn: parent
            visible: picture.empty
            name: "image"
            size: 2 * Theme.iconSize
            color: Theme.outline
        }

        PictureView {
            id: picture

            objectName: "image"
            anchors.fill: parent
            image: root.photo?.image
        }
    }

    PictureTools {
        enabled: !root.photo?.saving
        picture: root.photo?.picture ?? null
        turns: root.acceptable
    }

    PrimaryButton {
        objectName: "acceptButton"
        visible: root.acceptable
        text: "Accept"
        onClicked: root.photo.accept()
    }
}
