import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ConfirmPayrollMediator mediator

    title: "Confirm Payroll Complete"
    errorText: root.mediator.errorText

    actions: FieldRow {
        SecondaryButton {
            objectName: "noButton"
            text: "No, Go Back"
            onClicked: root.mediator.onHomeButton_clickHandler()
        }

        PrimaryButton {
            objectName: "yesButton"
            enabled: root.mediator.canConfirm
            text: "Yes, Confirm"
            onClicked: root.mediator.confirm()
        }
    }

    Card {
        objectName: "container"

        HeadingText {
            text: "Is this payroll complete?"
        }

        Repeater {
            model: root.mediator.lines

            StrongText {
                required property string modelData

                objectName: "detailLabel"
                text: modelData
            }
        }
    }

    InputArea {
        objectName: "textAreaInput"
        label: "Comments"
        placeholderText: "Anything that payroll should know (optional)"
        text: root.mediator.comments
        onTextChanged: root.mediator.editComments(text)
    }
}
