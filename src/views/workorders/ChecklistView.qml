import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ChecklistMediator mediator

    title: "Tasks"
    scrolls: false

    panel: FieldRow {
        objectName: "detailsContainer"
        visible: list.selectedIndex >= 0
        stacked: !root.compact

        ChoiceButton {
            objectName: "calloutButton"
            choices: root.mediator.statuses
            text: root.mediator.status
            prompt: "Select status"
        }

        InputField {
            objectName: "notes"
            placeholderText: "Notes"
            text: root.mediator.notes
            onTextEdited: root.mediator.editNotes(text)
        }
    }

    actions: PrimaryButton {
        objectName: "acceptButton"
        text: "Accept"
        onClicked: root.mediator.onHomeButton_clickHandler()
    }

    ItemList {
        id: list

        rows: root.mediator.tasks
        onRowClick: index => root.mediator.select(index)
    }
}
