import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property PermissionsMediator mediator

    title: "Permissions"
    homeVisible: false
    scrolls: false
    actions: PrimaryButton {
        objectName: "allowButton"
        text: "Allow Permissions"
        iconName: "lock_outline"
        onClicked: root.mediator.askAgain()
    }

    Notice {
        iconName: "lock_outline"
        title: "Dravlin cannot start yet"
        text: root.mediator.text
    }
}
