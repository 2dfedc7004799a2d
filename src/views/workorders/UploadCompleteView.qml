import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property UploadCompleteMediator mediator

    title: "Upload Complete"
    busy: root.mediator.closed
    scrolls: false

    actions: PrimaryButton {
        objectName: "completeButton"
        text: "Complete"
        iconName: "check"
        enabled: !root.mediator.closed
        onClicked: root.mediator.complete()
    }

    Notice {
        iconName: root.mediator.delivered ? "cloud_done" : "cloud_off"
        tone: root.mediator.delivered ? Theme.success : Theme.warning
        title: root.mediator.delivered ? root.mediator.confirmation || "All sent" : "Not uploaded"
        text: root.mediator.message
        textName: "messageLabel"
    }
}
