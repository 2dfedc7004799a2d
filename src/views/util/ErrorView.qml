import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property ErrorMediator mediator

    title: "Add Error Text"
    errorButtonVisible: false
    errorText: root.mediator.errorText.trim()

    actions: PrimaryButton {
        objectName: "completeButton"
        enabled: root.mediator.hasRecord
        text: "Send Report"
        iconName: "send"
        onClicked: root.mediator.complete()
    }

    Card {
        enabled: root.mediator.hasRecord

        ClickableTextInput {
            objectName: "emailInput"
            visible: root.mediator.asksForEmail
            title: "Email"
            prompt: "Where can we reach you?"
            text: root.mediator.email
            onActionClick: root.mediator.editEmail(prompt)
        }

        ClickableTextInput {
            objectName: "textArea"
            title: "Message"
            prompt: "What went wrong?"
            text: root.mediator.message
            onActionClick: root.mediator.editMessage(prompt)
        }
    }

    Card {
        visible: !image.empty

        QuietText {
            text: "Screenshot"
        }

        PictureView {
            id: image

            objectName: "image"
            Layout.fillWidth: true
            Layout.preferredHeight: root.height * 0.45
            image: root.mediator.screenshot
            Accessible.role: Accessible.Graphic
            Accessible.name: "Screenshot"
        }
    }
}
