import QtQuick
import Dravlin.Views

// The icon or the decorator of a row. With an `action` to name it, it is a button; without, a tap goes to the row.
Item {
    id: root

    property alias source: image.source
    property alias action: button.text
    property alias buttonName: button.objectName

    signal clicked

    visible: String(source) !== ""

    Image {
        id: image

        anchors.fill: parent
        sourceSize.width: root.width
        fillMode: Image.PreserveAspectFit
    }

    IconButton {
        id: button

        anchors.centerIn: parent
        width: Math.max(root.width, Theme.controlHeight)
        height: width
        visible: text !== ""
        onClicked: root.clicked()
    }
}
