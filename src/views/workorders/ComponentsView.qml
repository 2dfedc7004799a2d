import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ComponentsMediator mediator

    title: "Components"
    busy: root.mediator.loading
    homeEnabled: !root.mediator.sending
    errorText: root.mediator.errorText

    actions: PrimaryButton {
        objectName: "confirmButton"
        enabled: root.mediator.ready
        text: "Confirm Receipt"
        iconName: "check"
        onClicked: root.mediator.confirm()
    }

    Card {
        HeadingText {
            text: "Have the components arrived?"
        }

        BodyText {
            objectName: "confirmLabel"
            text: root.mediator.receiptDetails || "Confirm once the store has received the shipment for this project."
        }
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
            objectName: "projectId"
            label: "Project id:"
            text: root.mediator.projectId
        }

        LabelValue {
            objectName: "projectName"
            label: "Project Name:"
            text: root.mediator.projectName
        }
    }
}
