pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A row of buttons, of which one is selected, drawn with its skin. It only reports a tap: bind `currentIndex` to the
// mediator.
Item {
    id: root

    property var labels: []
    // Optional, one for each label.
    property var iconNames: []
    property var buttonNames: []
    property int currentIndex: -1
    property int disabledIndex: -1
    // Whether the buttons are a screen's tabs: a selected one is then marked, and not filled.
    property bool tabs
    property SimpleButtonBarSkin skin: SimpleButtonBarSkin {
    }

    signal activated(int index)

    implicitHeight: skin.implicitHeight
    Layout.fillWidth: true
    Accessible.role: tabs ? Accessible.PageTabList : Accessible.Grouping

    Repeater {
        model: root.labels.length

        BarButton {
            required property int index
            readonly property int count: root.labels.length

            objectName: root.buttonNames[index] || ""
            x: root.skin.left(index, count, root.width)
            width: root.skin.right(index, count, root.width) - x
            height: root.height
            text: root.labels[index] || ""
            iconName: root.iconNames[index] || ""
            enabled: index !== root.disabledIndex
            selected: index === root.currentIndex
            tab: root.tabs
            maker: root.skin.maker(index, count)
            onClicked: root.activated(index)
        }
    }
}
