import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property ReviewMediator mediator

    title: "Review"
    scrolls: false

    TaskList {
        rows: root.mediator.tasks
    }
}
