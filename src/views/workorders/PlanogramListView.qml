import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property PlanogramListMediator mediator

    title: "Planograms"
    scrolls: false
    errorText: mediator.errorText

    ItemList {
        rows: root.mediator.planograms
        emptyTitle: "No planograms"
        emptyText: "This visit has none to work on."
        onRowClick: index => root.mediator.open(index)
    }
}
