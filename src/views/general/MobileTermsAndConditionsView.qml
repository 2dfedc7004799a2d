import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property MobileTermsAndConditionsMediator mediator

    title: "Mobile Terms And Conditions"
    homeVisible: false
    scrolls: false
    busy: root.mediator.busy
    errorText: root.mediator.errorText

    actions: PrimaryButton {
        objectName: "acceptButton"
        enabled: root.mediator.canAccept
        text: "Accept"
        iconName: "check"
        onClicked: root.mediator.accept()
    }

    WebPane {
        page: root.mediator.page
    }
}
