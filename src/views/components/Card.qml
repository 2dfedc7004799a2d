import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A white panel whose children stand one under the other.
SimpleStylableContainerSkin {
    id: root

    default property alias content: column.data
    // False for a card of rows, which reach to its edges.
    property bool padded: true
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight + 2 * column.y
    Layout.fillWidth: true
    border.color: Theme.divider

    ColumnLayout {
        id: column

        x: root.padded ? Theme.gap : 1
        y: root.padded ? Theme.gap : Theme.gapTiny
        width: root.width - 2 * x
        spacing: root.padded ? Theme.gapMedium : 0
    }
}
