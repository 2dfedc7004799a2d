import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property IvrMediator mediator

    title: "Checkin From Store"
    busy: root.mediator.loading
    homeEnabled: !root.mediator.sending
    errorText: root.mediator.errorText

    actions: PrimaryButton {
        objectName: "confirmButton"
        enabled: root.mediator.ready && root.mediator.chosenSize !== ""
        text: "Check In"
        iconName: "check"
        onClicked: root.mediator.confirm()
    }

    Notice {
        iconName: "store"
        title: "How many are working this visit?"
        // A hyphen that does not break, or "in." could stand alone on the last line.
        text: "Count yourself too. Your location and phone number are sent with the check\u2011in."

        ChoiceButton {
            objectName: "calloutButton"
            listName: "list"
            enabled: root.mediator.ready
            choices: root.mediator.sizes
            prompt: "Select team size"
            text: root.mediator.chosenSize
        }
    }
}
