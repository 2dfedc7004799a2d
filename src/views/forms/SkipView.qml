import QtQuick
import QtQuick.Layouts
import Dravlin.Views

ScreenFrame {
    id: root

    required property SkipMediator mediator

    title: "Skip Form"
    scrolls: false
    errorText: root.mediator.errorText

    actions: PrimaryButton {
        objectName: "acceptButton"
        enabled: list.selectedIndex >= 0
        text: "Skip This Form"
        onClicked: root.mediator.accept()
    }

    StrongText {
        Layout.margins: Theme.gap
        visible: list.count > 0
        text: "Why are you skipping this form?"
    }

    ItemList {
        id: list

        rows: root.mediator.reasons
        emptyIcon: "block"
        emptyTitle: "No reasons to choose from"
        emptyText: "Go back and fill in the form."
        onRowClick: index => root.mediator.pick(index)
    }
}
