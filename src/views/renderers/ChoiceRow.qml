import QtQuick
import Dravlin.Views

Pressable {
    id: root

    property bool selected

    objectName: "choice"
    padding: Theme.gap
    verticalPadding: 14
    rightPadding: Theme.gap + Theme.iconSize + Theme.gapSmall
    Accessible.role: Accessible.ListItem
    Accessible.selected: selected

    background: RowBackground {
        down: root.down
        selected: root.selected
        lined: false
    }

    contentItem: BodyText {
        text: PortalText.show(root.text)
        font: root.selected ? Theme.strongFont : Theme.bodyFont
        Accessible.ignored: true
    }

    Icon {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: root.selected ? "check" : ""
        color: Theme.brand
    }
}
