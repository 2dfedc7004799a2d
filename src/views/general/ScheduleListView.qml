pragma ComponentBehavior: Bound
import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ScheduleListMediator mediator

    homeIsMenu: true
    homeEnabled: !root.mediator.busy
    scrolls: false
    busy: root.mediator.busy
    errorText: root.mediator.errorText
    Accessible.role: Accessible.Pane
    Accessible.name: "Schedules"
    tools: [
        CaptionedButton {
            objectName: "refreshButton"
            enabled: !root.mediator.busy && !root.mediator.queueMode
            text: "Refresh"
            iconName: "refresh"
            onClicked: root.mediator.reload()
        },
        CaptionedButton {
            objectName: "addToQueueButton"
            enabled: root.mediator.canQueue
            active: root.mediator.queueMode
            text: "Download"
            iconName: "playlist_add"
            onClicked: root.mediator.toggleQueueMode()
        },
        CaptionedButton {
            objectName: "locationOffButton"
            visible: !root.mediator.nearby
            text: "Nearby"
            iconName: "near_me"
            onClicked: root.mediator.showNearby()
        },
        CaptionedButton {
            objectName: "locationOnButton"
            visible: root.mediator.nearby
            active: true
            text: "Nearby"
            iconName: "near_me"
            Accessible.name: "Show all visits"
            onClicked: root.mediator.showAll()
        },
        CaptionedButton {
            objectName: "massApproveButton"
            visible: root.mediator.canMassApprove
            text: "Sign Off"
            iconName: "done_all"
            onClicked: root.mediator.massApprove()
        }
    ]

    titleContent: SearchField {
        objectName: "filterText"
        placeholderText: "Search schedules"
        onTextChanged: root.mediator.filter(text)
    }

    actions: PrimaryButton {
        readonly property int count: root.mediator.markedCount

        objectName: "completeButton"
        visible: root.mediator.queueMode
        enabled: root.mediator.canQueue
        text: count === 0 ? "Done" : count === 1 ? "Download 1 Visit" : `Download ${count} Visits`
        iconName: count === 0 ? "check" : "file_download"
        onClicked: root.mediator.complete()
    }

    ItemList {
        id: list

        enabled: !root.mediator.busy
        rows: root.mediator.rows
        emptyIcon: root.mediator.listMissing && !root.mediator.busy ? "cloud_off" : "event_note"
        emptyBusy: root.mediator.busy
        emptyTitle: {
            if (root.mediator.busy)
                return "Loading your visits";
            if (root.mediator.listMissing)
                return "Your visits could not be loaded";
            return root.mediator.nearby ? "No visits nearby" : "No visits scheduled";
        }

        delegate: ScheduleListRow {
            width: list.width
            onClicked: root.mediator.tapRow(index)
            onDecoratorClick: root.mediator.upload(index)
        }

        Connections {
            function onDateOpened(row: int) {
                list.positionViewAtIndex(row, ListView.Beginning);
            }

            target: root.mediator as QtObject
        }
    }
}
