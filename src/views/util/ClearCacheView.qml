import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ClearCacheMediator mediator

    title: "Clear Cache"
    scrolls: false
    actions: [
        PrimaryButton {
            objectName: "yesButton"
            text: "Yes, Clear Data"
            onClicked: root.mediator.clear()
        },
        SecondaryButton {
            objectName: "noButton"
            text: "No, Keep It"
            onClicked: root.mediator.onHomeButton_clickHandler()
        }
    ]

    Notice {
        iconName: "delete_sweep"
        title: "Clear all data?"
        textName: "errorLabel"
        text: root.mediator.result || "Are you sure? Every answer, count, photo and signature that has not been uploaded will be deleted from this device."
    }
}
