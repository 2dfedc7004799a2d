import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property TeamMediator mediator

    title: root.mediator.name
    scrolls: root.mediator.hasMember
    errorText: root.mediator.errorText

    actions: FieldRow {
        visible: root.mediator.hasMember

        SecondaryButton {
            objectName: "emailButton"
            text: "E-mail"
            iconName: "mail_outline"
            onClicked: root.mediator.sendEmail()
        }

        PrimaryButton {
            objectName: "phoneButton"
            text: "Call"
            iconName: "call"
            onClicked: root.mediator.call()
        }
    }

    Notice {
        visible: !root.mediator.hasMember
        iconName: "person_outline"
        tone: Theme.quiet
        title: "No team member is chosen"
    }

    SectionHeader {
        visible: root.mediator.hasMember
        text: "Contact"
    }

    Card {
        visible: root.mediator.hasMember

        LabelValue {
            objectName: "phoneLabel"
            label: "Phone"
            text: root.mediator.phone
            stacked: true
        }

        LabelValue {
            objectName: "emailLabel"
            label: "E-mail"
            text: root.mediator.email
            stacked: true
        }
    }

    SectionHeader {
        visible: root.mediator.hasMember
        text: "On This Visit"
    }

    Card {
        visible: root.mediator.hasMember

        LabelValue {
            objectName: "teamLeadLabel"
            label: "Team lead"
            text: root.mediator.teamLead ? "Yes" : "No"
            ownWords: true
        }

        LabelValue {
            objectName: "isDMLabel"
            label: "DM"
            text: root.mediator.isDM ? "Yes" : "No"
            ownWords: true
        }

        LabelValue {
            objectName: "assignedHoursLabel"
            label: "Assigned hours"
            text: root.mediator.assignedHours
            ownWords: true
        }

        LabelValue {
            objectName: "repActualMinutesLabel"
            label: "Actual time"
            text: root.mediator.actualMinutes
            ownWords: true
        }
    }

    SectionHeader {
        visible: root.mediator.hasMember
        text: "Identifiers"
    }

    Card {
        visible: root.mediator.hasMember

        LabelValue {
            objectName: "teamIdLabel"
            label: "Rep ID"
            text: root.mediator.teamId
            ownWords: true
        }

        LabelValue {
            objectName: "teamMemberIdLabel"
            label: "Provider ID"
            text: root.mediator.teamMemberId
            ownWords: true
        }
    }
}
