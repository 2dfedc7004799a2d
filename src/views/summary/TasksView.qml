import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property TasksMediator mediator

    actionBarVisible: false
    scrolls: false

    TaskList {
        rows: root.mediator.tasks
    }
}
