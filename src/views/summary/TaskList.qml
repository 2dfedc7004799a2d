pragma ComponentBehavior: Bound
import QtQuick
import Dravlin.Views

// Each planogram's name, then a card for each of its questions.
ItemList {
    id: root

    readonly property real columnWidth: Math.min(width - 2 * Theme.gap, Theme.readableWidth)

    objectName: "reviewGroup"
    bottomMargin: Theme.gap
    emptyIcon: "list_alt"
    emptyTitle: "No tasks to show"
    emptyText: "A visit's planograms and their questions are listed here."

    delegate: Item {
        id: task

        required property listRow entry
        readonly property bool isDescription: entry.name === "descriptionLabel"

        width: root.width
        height: column.y + column.height

        Column {
            id: column

            anchors.horizontalCenter: parent.horizontalCenter
            y: task.entry.separator ? Theme.gapLarge : task.isDescription ? Theme.gap : Theme.gapSmall
            width: root.columnWidth

            BodyText {
                objectName: "descriptionLabel"
                width: parent.width
                visible: task.isDescription
                text: PortalText.show(task.entry.label)
                lineHeight: 1.15
            }

            HeadingText {
                objectName: "headerLabel"
                width: parent.width
                visible: task.entry.separator
                text: PortalText.show(task.entry.label)
            }

            Card {
                width: parent.width
                visible: !task.entry.separator && !task.isDescription
                spacing: Theme.gapSmall

                StrongText {
                    objectName: "questionLabel"
                    text: PortalText.show(task.entry.label)
                }

                Divider {
                    visible: task.entry.message !== ""
                }

                QuietText {
                    objectName: "answerLabel"
                    visible: text !== ""
                    text: PortalText.show(task.entry.message)
                    lineHeight: 1.2
                }
            }
        }
    }
}
