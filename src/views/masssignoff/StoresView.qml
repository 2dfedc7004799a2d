import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property StoresMediator mediator

    title: "Mass Signoff"
    scrolls: false

    ItemList {
        rows: root.mediator.stores
        emptyIcon: "store"
        emptyTitle: "Nothing to sign off"
        emptyText: "Stores appear here once you have finished a visit and skipped its signoff."
        onRowClick: index => root.mediator.open(index)
    }
}
