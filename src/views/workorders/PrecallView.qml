import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property PrecallMediator mediator

    title: "Precall"
    busy: root.mediator.loading
    homeEnabled: !root.mediator.sending
    errorText: root.mediator.errorText

    actions: PrimaryButton {
        objectName: "submitButton"
        enabled: root.mediator.ready
        text: "Confirm Precall"
        iconName: "check"
        onClicked: root.mediator.submit()
    }

    Banner {
        text: root.mediator.hasData ? "" : "A precall needs a connection to the portal."
        tone: Theme.quiet
        iconName: "cloud_queue"
    }

    Card {
        LabelValue {
            objectName: "storeNumber"
            label: "Store Number:"
            text: root.mediator.storeNumber
        }

        LabelValue {
            objectName: "storeAddress"
            label: "Store Address:"
            text: root.mediator.storeAddress
        }

        LabelValue {
            objectName: "phoneNumber"
            label: "Phone:"
            text: root.mediator.phone
        }

        SecondaryButton {
            objectName: "phoneButton"
            enabled: root.mediator.ready && root.mediator.phone !== ""
            text: "Call Store"
            iconName: "call"
            onClicked: root.mediator.call()
        }
    }

    ClickableTextInput {
        objectName: "contactNameInput"
        enabled: root.mediator.ready
        title: "Contact name"
        prompt: "Who did you speak to?"
        text: root.mediator.contactName
        errorString: root.mediator.contactNameError
        onActionClick: root.mediator.editContactName(prompt)
    }

    ChoiceButton {
        objectName: "positionCalloutButton"
        listName: "positionList"
        enabled: root.mediator.ready
        title: "Position"
        prompt: "Select position"
        choices: root.mediator.positions
        errorString: root.mediator.positionError
    }

    ClickableTextInput {
        objectName: "commentsInput"
        enabled: root.mediator.ready
        title: "Comments"
        prompt: "Notes on the call (optional)"
        text: root.mediator.comments
        onActionClick: root.mediator.editComments(prompt)
    }
}
