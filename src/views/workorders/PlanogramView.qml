pragma ComponentBehavior: Bound
import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property PlanogramMediator mediator

    title: mediator.title
    scrolls: mediator.hasPlanogram
    errorText: mediator.errorText

    actions: SecondaryButton {
        objectName: "returnButton"
        text: "Return to Summary"
        onClicked: root.mediator.returnToSummary()
    }

    Card {
        objectName: "workorderGroup"
        visible: root.mediator.hasPlanogram
        padded: false

        Repeater {
            id: menu

            model: root.mediator.menu

            ListRowRenderer {
                lined: index < menu.count - 1
                onClicked: root.mediator.open(index)
            }
        }
    }

    SectionHeader {
        visible: root.mediator.hasPlanogram
        text: "Details"
    }

    Card {
        visible: root.mediator.hasPlanogram

        LabelValue {
            objectName: "statusLabel"
            label: "Status"
            text: root.mediator.status
        }

        LabelValue {
            objectName: "completeLabel"
            label: "Completion"
            text: root.mediator.complete
            ownWords: true
        }

        LabelValue {
            objectName: "completeDateLabel"
            label: "Completed on"
            text: root.mediator.completeDate
        }

        LabelValue {
            objectName: "completeMinutesLabel"
            label: "Time taken"
            text: root.mediator.completeMinutes
            ownWords: true
        }

        LabelValue {
            objectName: "avgInstoreMinutesLabel"
            label: "Average time"
            text: root.mediator.avgInstoreMinutes
            ownWords: true
        }

        LabelValue {
            objectName: "popKitRequiredLabel"
            label: "POP kit required"
            text: root.mediator.popKitRequired
            ownWords: true
        }

        LabelValue {
            objectName: "barcodeIdRequiredLabel"
            label: "Barcode ID required"
            text: root.mediator.barcodeIdRequired
            ownWords: true
        }
    }

    Notice {
        objectName: "emptyNotice"
        visible: !root.mediator.hasPlanogram
        iconName: "inbox"
        tone: Theme.quiet
        title: "No planogram is selected"
    }
}
