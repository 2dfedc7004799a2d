import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property SchedulesMediator mediator

    title: "Mass Signoff"
    scrolls: false

    panel: QuietText {
        visible: list.count > 0
        horizontalAlignment: Text.AlignHCenter
        text: "Tick the visits that the manager is signing off."
    }

    actions: PrimaryButton {
        objectName: "continueButton"
        text: "Continue"
        onClicked: root.mediator.proceed()
    }

    ItemList {
        id: list

        rows: root.mediator.schedules
        emptyTitle: "No visits are waiting"
        onRowClick: index => root.mediator.toggle(index)
    }
}
