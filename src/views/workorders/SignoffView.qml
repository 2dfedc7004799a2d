import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property SignoffMediator mediator

    title: "Signoff"
    errorText: root.mediator.errorText

    actions: FieldRow {
        enabled: !root.mediator.finished

        SecondaryButton {
            objectName: "skipButton"
            Layout.fillWidth: false
            Layout.preferredWidth: implicitWidth
            text: "Skip Signoff"
            onClicked: root.mediator.skip()
        }

        PrimaryButton {
            objectName: "completeButton"
            text: "Sign Off"
            iconName: "check"
            onClicked: root.mediator.complete()
        }
    }

    SignoffForm {
        id: form

        mediator: root.mediator

        ChoiceButton {
            objectName: "signoffDatesButton"
            visible: root.mediator.datesOffered
            listName: "signoffDatesList"
            title: "Signoff date"
            prompt: "Select a date"
            choices: root.mediator.signoffDates
            text: root.mediator.signoffDate
            errorString: form.marks.date || ""
        }

        ChoiceButton {
            objectName: "totalTeamMinutesButton"
            listName: "totalTeamMinutesList"
            title: "Total team minutes"
            prompt: "Select the minutes"
            choices: root.mediator.minuteChoices
            text: root.mediator.minutes
            errorString: form.marks.minutes || ""
        }

        Card {
            padded: false

            TwinIconItemRenderer {
                id: picturesRow

                readonly property string errorString: form.marks.pictures || ""

                objectName: "picturesRow"
                label: "Pictures"
                message: root.mediator.pictures
                iconName: "hamburger"
                decoratorName: "arrowRight"
                status: errorString
                lined: false
                onClicked: root.mediator.openPhotos()
            }

            Banner {
                Layout.margins: Theme.gapSmall
                Layout.topMargin: 0
                text: picturesRow.errorString
            }
        }
    }

    AlertBox {
        parent: root
        visible: root.mediator.confirmingSkip
        heading: "Are You Sure?"
        message: "You are Selecting to Skip the Signoff Portion for the Planogram. You have to complete the Upload and Signoff Screen from the Mass Signoff screen on the app."
        onDismissed: root.mediator.cancelSkip()

        SecondaryButton {
            objectName: "cancelButton"
            text: "Cancel"
            onClicked: root.mediator.cancelSkip()
        }

        PrimaryButton {
            objectName: "acceptButton"
            text: "Accept"
            onClicked: root.mediator.acceptSkip()
        }
    }
}
