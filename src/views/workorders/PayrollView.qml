import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property PayrollMediator mediator

    title: "Payroll"
    scrolls: false

    panel: FieldRow {
        objectName: "spinnerContainer"
        visible: list.selectedIndex >= 0
        columnSpacing: Theme.gap

        ChoiceButton {
            objectName: "calloutButton"
            Layout.preferredWidth: Theme.readableWidth
            choices: root.mediator.minutes
            closesOnPick: false
            text: "Set Minutes"
            ownWords: true
        }

        SimpleCheckBox {
            objectName: "calcDtmCheckbox"
            Layout.fillWidth: false
            text: "Calculate DTM"
            checked: root.mediator.calcDTM
            onToggled: root.mediator.setCalcDTM(checked)
        }
    }

    actions: FieldRow {
        SecondaryButton {
            objectName: "nextButton"
            enabled: list.count > 0
            text: "Next Member"
            onClicked: root.mediator.selectNext()
        }

        PrimaryButton {
            objectName: "acceptButton"
            enabled: root.mediator.canAccept
            text: "Accept"
            iconName: "check"
            onClicked: root.mediator.accept()
        }
    }

    Banner {
        textName: "totalTimeLabel"
        text: root.mediator.allocation
        ownWords: true
        tone: root.mediator.canAccept ? Theme.success : root.mediator.overallocated ? Theme.danger : Theme.warning
        iconName: root.mediator.canAccept ? "check_circle" : "schedule"
        radius: 0
    }

    ItemList {
        id: list

        rows: root.mediator.members
        emptyIcon: "people_outline"
        emptyTitle: "No team members"
        onRowClick: index => root.mediator.select(index)
    }
}
