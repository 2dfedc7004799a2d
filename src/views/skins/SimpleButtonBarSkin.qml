pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A row of buttons that touch, of which one is selected. Each takes the art of its place from one of three makers;
// in a plain bar all three make the square button. It only reports a tap: bind `currentIndex` to the mediator.
Item {
    id: root

    property var labels: []
    // Optional, one for each label.
    property var iconNames: []
    property var buttonNames: []
    property int currentIndex: -1
    property int disabledIndex: -1
    // Whether the selected button is marked as a tab is, and not filled.
    property bool tabs
    // Each makes the background of one button, and is given `down`, `focused` and `selected`. None makes the square one.
    property Component firstButton
    property Component middleButton
    property Component lastButton
    // The width of the line that two neighbours share, so that it is no thicker than the outer ones.
    property real sharedLine: 1

    signal activated(int index)

    implicitHeight: Math.max(Theme.controlHeight, DeviceScreen.pick([164, 128, 86, 65, 43]))
    Layout.fillWidth: true
    Accessible.role: tabs ? Accessible.PageTabList : Accessible.Grouping

    Repeater {
        model: root.labels.length

        BarButton {
            required property int index
            readonly property bool first: index === 0
            readonly property bool last: index === root.labels.length - 1

            objectName: root.buttonNames[index] || ""
            x: Math.round(index * root.width / root.labels.length) - (first ? 0 : root.sharedLine)
            width: Math.round((index + 1) * root.width / root.labels.length) - x
            height: root.height
            text: root.labels[index] || ""
            iconName: root.iconNames[index] || ""
            enabled: index !== root.disabledIndex
            selected: index === root.currentIndex
            tab: root.tabs
            maker: first ? root.firstButton : last ? root.lastButton : root.middleButton
            onClicked: root.activated(index)
        }
    }
}
