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

    actions: FieldRow {
        SecondaryButton {
            objectName: "noButton"
            text: "No, Go Back"
            onClicked: root.mediator.onHomeButton_clickHandler()
        }

        PrimaryButton {
            objectName: "yesButton"
            enabled: root.mediator.formName !== ""
            text: "Yes, Confirm"
            onClicked: {
                // The picture that is kept of a scan form must hold its summary.
                root.scrollToTop();
                root.mediator.confirm();
            }
        }
    }

    Card {
        HeadingText {
            text: root.mediator.formName
        }

        LabelValue {
            objectName: "itemCount"
            visible: !root.mediator.isScanForm
            label: root.mediator.itemCountLabel
            text: root.mediator.itemCount
            ownWords: true
        }

        LabelValue {
            objectName: "planogramName"
            visible: root.mediator.isScanForm
            label: "Planogram:"
            text: root.mediator.planogramName
        }

        LabelValue {
            objectName: "storeId"
            visible: root.mediator.isScanForm
            label: "Store:"
            text: root.mediator.storeName
        }

        LabelValue {
            objectName: "retailerId"
            visible: root.mediator.isScanForm
            label: "Retailer:"
            text: root.mediator.retailerName
        }

        LabelValue {
            objectName: "scanCount"
            visible: root.mediator.isScanForm
            label: "Total Scan Count:"
            text: root.mediator.scanCount
            ownWords: true
        }
    }

    Notice {
        Layout.minimumHeight: implicitHeight
        iconName: "assignment_turned_in"
        title: "Is this form complete?"
        text: "You cannot change it afterwards."
        ownWords: true
    }
}
