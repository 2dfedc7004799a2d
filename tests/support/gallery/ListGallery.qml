import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property var mediator

    homeIsMenu: true
    scrolls: false
    titleContent: SearchField {
        objectName: "filterText"
    }
    panel: ChoiceButton {
        objectName: "calloutButton"
        choices: root.mediator.choices
    }
    tools: [
        CaptionedButton {
            text: "Refresh"
            iconName: "refresh"
        },
        CaptionedButton {
            text: "Download"
            iconName: "download"
        },
        CaptionedButton {
            text: "Nearby"
            iconName: "near_me"
            active: true
        },
        CaptionedButton {
            text: "Mass Signoff"
            iconName: "verified"
        }
    ]
    actions: PrimaryButton {
        text: "Accept"
    }

    Tabs {
        objectName: "tabs"
        labels: ["Details", "Tasks", "Workorder"]
        iconNames: ["info", "checklist", "assignment"]
        currentIndex: 0
        onActivated: index => currentIndex = index
    }

    ItemList {
        rows: root.mediator.rows
        onRowClick: index => root.mediator.note("row " + index)
        onIconClick: event => root.mediator.note(event.type + " " + event.index + " " + event.data.label)
        onDecoratorClick: event => root.mediator.note(event.type + " " + event.index + " " + event.data.label)
    }
}
