import QtQuick
import Dravlin.Views

// A row that is one picture file and no text. Its `text` is what a screen reader says.
Pressable {
    id: root

    property alias path: iconDisplay.path
    property alias iconWidth: iconDisplay.width
    property alias iconHeight: iconDisplay.height
    property alias iconScaleMode: iconDisplay.scaleMode
    property alias iconPlaceholder: placeholder.name
    property bool selected

    objectName: "thumbnail"
    text: "Photo"
    implicitWidth: Math.max(Theme.tapSize, leftPadding + iconWidth + rightPadding)
    implicitHeight: Math.max(Theme.tapSize, topPadding + iconHeight + bottomPadding)
    padding: Theme.gapTiny
    Accessible.role: Accessible.ListItem
    Accessible.selected: selected

    // A row may be handed the path that it had before, which by now names another photo.
    ListView.onReused: iconDisplay.refresh()
    GridView.onReused: iconDisplay.refresh()

    background: RowBackground {
        down: root.down
        selected: root.selected
        lined: false
        border.color: Theme.brand
        border.width: root.selected || root.visualFocus ? 3 : 0
    }

    Thumbnail {
        id: iconDisplay

        objectName: "iconDisplay"
        x: root.leftPadding
        y: root.height - root.bottomPadding - height
        width: 60
        height: width
        cache: ThumbnailCache
        delay: Theme.iconDelay

        Icon {
            id: placeholder

            objectName: "iconPlaceholder"
            anchors.centerIn: parent
            visible: iconDisplay.empty
            name: "image"
            color: Theme.outline
        }
    }
}
