import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ReschedulePartOneMediator mediator

    title: "Choose Action"
    actions: [
        PrimaryButton {
            objectName: "confirmScheduleButton"
            enabled: root.mediator.canConfirm
            text: "Confirm This Date"
            iconName: "event_available"
            onClicked: root.mediator.confirm()
        },
        SecondaryButton {
            objectName: "rescheduleButton"
            enabled: root.mediator.canReschedule
            text: "Reschedule"
            iconName: "date_range"
            onClicked: root.mediator.reschedule()
        }
    ]

    Banner {
        visible: root.mediator.canConfirm
        text: "This visit is not confirmed yet. " + (root.mediator.canReschedule ? "Keep its date, or move it to another day." : "Only its team lead can move it to another day.")
        tone: Theme.warning
        iconName: "event"
    }

    Card {
        LabelValue {
            objectName: "currentScheduleLabel"
            label: "Scheduled for"
            text: root.mediator.currentSchedule
        }

        LabelValue {
            objectName: "storeNameLabel"
            label: "Store"
            text: root.mediator.storeName
        }

        LabelValue {
            objectName: "projectNameLabel"
            label: "Project"
            text: root.mediator.projectName
        }

        LabelValue {
            objectName: "projectIdLabel"
            label: "Project ID"
            text: root.mediator.projectId
        }
    }
}
