import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property ConfirmFormMediator mediator

    title: "Confirm Form"
    scrolls: false
    padded: true
    errorText: root.mediator.errorText

    actions: [
        PrimaryButton {
            objectName: "yesButton"
            enabled: root.mediator.formName !== ""
            text: "Yes, Complete Form"
            onClicked: root.mediator.confirm()
        },
        SecondaryButton {
            objectName: "noButton"
            text: "No, Go Back"
            onClicked: root.mediator.onHomeButton_clickHandler()
        }
    ]

    // First, so that a picture of even the smallest window holds all of it.
    Card {
        visible: root.mediator.isScanForm

        BodyText {
            objectName: "planogramName"
            text: "Planogram: " + root.mediator.planogramName
        }

        BodyText {
            objectName: "storeId"
            text: "Store: " + root.mediator.storeName
        }

        BodyText {
            objectName: "retailerId"
            text: "Retailer: " + root.mediator.retailerName
        }

        StrongText {
            objectName: "scanCount"
            text: "Total Scan Count: " + root.mediator.scanCount
        }
    }

    Notice {
        Layout.minimumHeight: implicitHeight
        iconName: "assignment_turned_in"
        title: root.mediator.formName
        text: "Is this form complete? You cannot change it afterwards."
    }
}
