import QtQuick
import Dravlin.Views

// The box of a field, with the field's name above it and what is wrong with it below.
// It fills the whole field; `topRoom` and `bottomRoom` say how much of that the two texts take.
Item {
    id: root

    property alias label: label.text
    property alias errorString: error.text
    property bool focused
    property real defaultHeight: box.implicitHeight
    readonly property real topRoom: label.text ? Math.ceil(label.implicitHeight) + 6 : 0
    readonly property real bottomRoom: error.text ? Math.ceil(error.implicitHeight) + Theme.gapTiny : 0
    readonly property real borderSize: DeviceScreen.pick([3, 2, 2, 1])

    implicitWidth: box.implicitWidth
    implicitHeight: topRoom + Math.max(defaultHeight, Theme.controlHeight) + bottomRoom

    QuietText {
        id: label

        width: parent.width
        font: Theme.labelFont
        Accessible.ignored: true
    }

    SimpleStylableContainerSkin {
        id: box

        y: root.topRoom
        width: parent.width
        height: parent.height - root.topRoom - root.bottomRoom
        border.width: root.focused || error.text ? 2 : root.borderSize
        border.color: error.text ? Theme.danger : root.focused ? Theme.ink : Theme.outline
    }

    Icon {
        y: error.y
        visible: error.visible
        name: "error"
        size: 16
        color: Theme.danger
    }

    QuietText {
        id: error

        objectName: "errorMark"
        x: 20
        y: box.y + box.height + Theme.gapTiny
        width: parent.width - x
        visible: text !== ""
        color: Theme.danger
        Accessible.role: Accessible.AlertMessage
    }
}
