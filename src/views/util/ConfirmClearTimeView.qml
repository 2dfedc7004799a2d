import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ConfirmClearTimeMediator mediator

    title: "Clearing Data"
    homeIsMenu: true
    scrolls: false
    actions: [
        PrimaryButton {
            objectName: "reqestExtensionButton"
            text: "Request Extension"
            onClicked: root.mediator.requestExtension()
        },
        SecondaryButton {
            objectName: "clearNowButton"
            text: "Clear Now"
            onClicked: root.mediator.clearNow()
        }
    ]

    Notice {
        iconName: "timer"
        title: "It is time for the daily clear"
        text: "Work that has not been uploaded will be lost. An extension gives you 30 more minutes."

        StrongText {
            objectName: "closeTimerLabel"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.brand
            text: root.mediator.countdown
        }

        ProgressLine {
            value: root.mediator.shareLeft
        }
    }
}
