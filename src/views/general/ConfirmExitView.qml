import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ConfirmExitMediator mediator

    title: "Confirm Close"
    // Home leads to the login here, which an arrow would not say.
    homeVisible: false
    scrolls: false
    actions: [
        PrimaryButton {
            objectName: "closeButton"
            text: "Close Dravlin"
            onClicked: root.mediator.close()
        },
        SecondaryButton {
            objectName: "homeButton"
            text: "Go to Sign-In"
            onClicked: root.mediator.onHomeButton_clickHandler()
        },
        SecondaryButton {
            objectName: "cancelButton"
            text: "Keep Working"
            onClicked: root.mediator.cancel()
        }
    ]

    Notice {
        iconName: root.mediator.hasUnsentData ? "cloud_upload" : "cloud_done"
        tone: root.mediator.hasUnsentData ? Theme.warning : Theme.success
        title: "Close the app?"
        textName: "infoLabel"
        text: root.mediator.hasUnsentData ? "You have data that needs to be submitted. Make sure to submit your data very soon." : "All of your data is submitted successfully. Thank you."
    }
}
