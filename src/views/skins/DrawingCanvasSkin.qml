import QtQuick
import Dravlin.Views

// The paper under a drawing canvas: a line to sign on, and a hint. Neither is part of a snapshot.
SimpleStylableContainerSkin {
    id: root

    property alias hint: hint.text

    border.color: Theme.outline

    Divider {
        id: line

        x: Theme.gapLarge
        y: Math.round(root.height * 0.72)
        width: root.width - 2 * x
        color: Theme.outline
    }

    QuietText {
        id: hint

        anchors.top: line.bottom
        anchors.left: line.left
        anchors.right: line.right
        anchors.topMargin: Theme.gapSmall
        horizontalAlignment: Text.AlignHCenter
    }
}
