import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property LogsListMediator mediator

    title: "Backup Log"
    scrolls: false

    ItemList {
        rows: root.mediator.rows
        emptyIcon: "history"
        emptyTitle: "No logs yet"
        emptyText: "A copy of the work that you send for each visit is kept here."
        onRowClick: index => root.mediator.share(index)
    }
}
