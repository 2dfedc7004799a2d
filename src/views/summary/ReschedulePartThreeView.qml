import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ReschedulePartThreeMediator mediator

    title: "Accept Terms & Conditions"
    scrolls: false
    busy: root.mediator.loading
    homeEnabled: !root.mediator.sending
    errorText: root.mediator.errorText

    actions: PrimaryButton {
        objectName: "acceptButton"
        enabled: root.mediator.ready
        text: "Accept"
        iconName: "check"
        onClicked: root.mediator.accept()
    }

    WebPane {
        page: root.mediator.page
    }
}
