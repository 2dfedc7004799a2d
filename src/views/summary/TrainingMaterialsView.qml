import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property TrainingMaterialsMediator mediator

    title: root.mediator.title
    scrolls: false

    Notice {
        iconName: "description"
        title: root.mediator.title
        textName: "fileNameLabel"
        text: root.mediator.fileName
    }
}
