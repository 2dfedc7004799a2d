pragma ComponentBehavior: Bound
import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property TrainingMaterialsListMediator mediator

    title: "Training Materials"
    scrolls: false
    padded: true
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
        id: list

        rows: root.mediator.documents
        enabled: !root.mediator.downloading
        emptyIcon: "school"
        emptyTitle: "No training materials"
        emptyText: "This visit comes without documents."
        spacing: Theme.gapSmall

        delegate: ListRowRenderer {
            // A tile keeps clear of the scroll mark, which stands at the list's right edge.
            width: list.width - (list.visibleArea.heightRatio < 1 ? Theme.gapMedium : 0)
            rounded: true
            // Faded, the white text could not be read. The panel says why the list waits.
            opacity: 1
            onClicked: root.mediator.open(index)
            onDecoratorClick: root.mediator.share(index)
        }
    }
}
