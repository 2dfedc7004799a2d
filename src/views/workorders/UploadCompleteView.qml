import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property UploadCompleteMediator mediator

    title: "Upload Complete"
    busy: root.mediator.closed
    scrolls: false
    errorText: root.mediator.errorText

    actions: [
        PrimaryButton {
            objectName: "completeButton"
            text: "Complete"
            iconName: "check"
            enabled: !root.mediator.closed
            onClicked: root.mediator.complete()
        },
        SecondaryButton {
            objectName: "leaveButton"
            visible: root.mediator.errorText !== ""
            text: "Leave It on the Device"
            onClicked: root.mediator.leave()
        }
    ]

    Notice {
        iconName: root.mediator.delivered ? "cloud_done" : "cloud_off"
        tone: root.mediator.delivered ? Theme.success : Theme.warning
        title: root.mediator.delivered ? PortalText.show(root.mediator.confirmation) || "All sent" : "Not uploaded"
        text: root.mediator.message
        textName: "messageLabel"
    }
}
