import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property TeamListMediator mediator

    title: "Team List"
    scrolls: false
    errorText: root.mediator.errorText

    ItemList {
        rows: root.mediator.members
        emptyIcon: "group"
        emptyTitle: "No team members"
        emptyText: "Nobody is assigned to this visit."
        onRowClick: index => root.mediator.openMember(index)
        onDecoratorClick: event => root.mediator.call(event.index)
    }
}
