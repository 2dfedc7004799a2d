import QtQuick
import Dravlin.Views

ScreenFrame {
    id: root

    required property TrainingMaterialsMediator mediator

    title: root.mediator.title
    scrolls: root.mediator.hasDocument

    Notice {
        visible: !root.mediator.hasDocument
        iconName: "school"
        tone: Theme.quiet
        title: "No document is open"
        text: "Go back and choose one from a visit's training materials."
    }

    Banner {
        text: root.mediator.preprintRequired ? "Print Before Arriving At Store" : ""
        tone: Theme.warning
        iconName: "print"
    }

    Card {
        objectName: "verticalGroup"
        visible: root.mediator.hasDocument

        IconFact {
            iconName: "description"
            text: root.mediator.title

            QuietText {
                text: "Training document"
            }
        }

        Divider {
        }

        LabelValue {
            objectName: "fileNameLabel"
            label: "File"
            text: root.mediator.fileName
        }

        LabelValue {
            label: "Type"
            text: root.mediator.fileType
        }
    }
}
