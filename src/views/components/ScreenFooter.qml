import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// The bottom of a screen, under the thumb. It takes no room while nothing in it is visible.
Rectangle {
    id: root

    property alias errorText: banner.text
    property alias panel: panel.data
    property alias tools: tools.data
    property alias actions: actions.data
    // For a window with no height to spare: tools and actions share one row.
    property bool compact
    readonly property real margin: compact ? Theme.gapSmall : Theme.gapMedium

    implicitHeight: column.height > 0 ? column.height + 2 * margin : 0
    color: Theme.surface

    Divider {
        width: parent.width
        visible: column.height > 0
    }

    Column {
        id: column

        x: Math.round((root.width - width) / 2)
        y: root.margin
        width: Math.min(root.width - 2 * Theme.gap, root.compact ? root.width : Theme.readableWidth)
        spacing: root.margin

        Banner {
            id: banner

            width: parent.width
            textName: "errorLabel"
        }

        ColumnLayout {
            id: panel

            width: parent.width
            spacing: root.margin
        }

        Grid {
            id: buttons

            readonly property bool shared: root.compact && tools.implicitHeight > 0 && actions.implicitHeight > 0
            readonly property real cellWidth: shared ? (column.width - spacing) / 2 : column.width

            columns: shared ? 2 : 1
            spacing: Theme.gapSmall

            RowLayout {
                id: tools

                width: buttons.cellWidth
                spacing: Theme.gapTiny
            }

            FieldRow {
                id: actions

                width: buttons.cellWidth
                stacked: !root.compact
            }
        }
    }
}
