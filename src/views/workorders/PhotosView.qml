pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property PhotosMediator mediator
    readonly property bool pending: mediator.picture.pending
    readonly property bool showsPicture: pending || mediator.shownIndex >= 0

    title: "Photos"
    scrolls: false

    panel: Banner {
        textName: "errorText"
        text: root.mediator.errorText
    }

    tools: PictureTools {
        picture: root.mediator.picture

        CaptionedButton {
            objectName: "discardButton"
            visible: root.mediator.shownIndex >= 0
            text: "Discard"
            iconName: "delete_outline"
            onClicked: root.mediator.discard()
        }
    }

    actions: FieldRow {
        visible: root.pending || root.mediator.canComplete

        SecondaryButton {
            objectName: "completeButton"
            visible: root.mediator.canComplete
            text: "Complete"
            chromeColor: root.pending ? Theme.surface : Theme.brand
            lineColor: root.pending ? Theme.outline : Theme.brand
            textColor: root.pending ? Theme.ink : Theme.textOnDark
            onClicked: root.mediator.complete()
        }

        PrimaryButton {
            objectName: "saveButton"
            visible: root.pending
            text: "Save"
            onClicked: root.mediator.save()
        }
    }

    Notice {
        visible: !root.showsPicture
        iconName: list.count > 0 ? "photo_library" : "add_a_photo"
        tone: root.mediator.canComplete ? Theme.success : Theme.brand
        title: root.mediator.progress
        textName: "infoText"
        text: root.mediator.folderEmpty ? "Take a picture of the finished work, or choose one that is on this device." : ""
    }

    Rectangle {
        objectName: "viewport"
        visible: root.showsPicture
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: Theme.ink
        Accessible.role: Accessible.Graphic
        Accessible.name: root.pending ? "New picture" : "Selected photo"

        PictureView {
            objectName: "pendingPicture"
            anchors.fill: parent
            visible: root.pending
            image: root.mediator.picture.image
        }

        Image {
            objectName: "selectedPhoto"
            anchors.fill: parent
            source: root.mediator.shownPhoto
            fillMode: Image.PreserveAspectFit
            // The name of a deleted photo is used again.
            cache: false
        }
    }

    ListView {
        id: list

        objectName: "list"
        visible: count > 0
        Layout.fillWidth: true
        Layout.preferredHeight: DeviceScreen.pick([380, 230, 130, 90, 70]) + Theme.gapSmall
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        leftMargin: Theme.gapSmall
        rightMargin: Theme.gapSmall
        model: root.mediator.photos
        Accessible.role: Accessible.List
        Accessible.name: "Photos"

        delegate: ComplexIconRenderer {
            required property int index
            required property string modelData

            y: Math.round((list.height - height) / 2)
            text: "Photo " + (list.count - index)
            path: modelData
            iconWidth: DeviceScreen.pick([350, 200, 120, 80, 60])
            selected: index === root.mediator.shownIndex
            onClicked: root.mediator.select(index)
        }
    }
}
