import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property TrainingMaterialsListMediator mediator

    title: "Training Materials"
    scrolls: false
    homeEnabled: !root.mediator.downloading
    busy: root.mediator.downloading
    errorText: root.mediator.errorText

    panel: [
        StrongText {
            objectName: "downloadLabel"
            visible: root.mediator.downloading
            text: root.mediator.downloadText
        },
        ProgressLine {
            objectName: "loadingBar"
            visible: root.mediator.downloading
            value: root.mediator.progress
        }
    ]

    ItemList {
        rows: root.mediator.documents
        enabled: !root.mediator.downloading
        emptyIcon: "school"
        emptyTitle: "No training materials"
        emptyText: "This visit comes without documents."
        onRowClick: index => root.mediator.open(index)
        onDecoratorClick: index => root.mediator.share(index)
    }
}
