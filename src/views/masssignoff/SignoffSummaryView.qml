import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property SignoffSummaryMediator mediator

    title: "Signoff Store"
    scrolls: false

    panel: QuietText {
        visible: list.count > 0
        horizontalAlignment: Text.AlignHCenter
        text: "Tap a visit to enter its payroll."
    }

    actions: PrimaryButton {
        objectName: "signoffButton"
        text: "Go to Signoff"
        onClicked: root.mediator.signoff()
    }

    ItemList {
        id: list

        rows: root.mediator.schedules
        emptyTitle: "No visits chosen"
        emptyText: "Go back and tick the visits to sign off."
        onRowClick: index => root.mediator.openPayroll(index)
    }
}
