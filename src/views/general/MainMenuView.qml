import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property MainMenuMediator mediator

    title: "Main Menu"
    logoVisible: true
    homeVisible: false
    scrolls: false
    errorText: root.mediator.errorText

    barActions: ActionBarButton {
        objectName: "exitButton"
        text: "Exit"
        iconName: "exit_to_app"
        onClicked: root.mediator.exit()
    }

    ItemList {
        rows: root.mediator.rows
        onRowClick: index => root.mediator.open(index)
    }
}
