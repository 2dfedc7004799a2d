pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// Square buttons that touch, of which one is selected. It only reports a tap: bind `currentIndex` to the mediator.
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

    signal activated(int index)

    implicitHeight: Math.max(Theme.controlHeight, DeviceScreen.pick([164, 128, 86, 65, 43]))
    Layout.fillWidth: true
    Accessible.role: tabs ? Accessible.PageTabList : Accessible.Grouping

    Repeater {
        model: root.labels.length

        Pressable {
            id: button

            required property int index
            readonly property bool selected: index === root.currentIndex
            readonly property bool filled: selected && !root.tabs

            objectName: root.buttonNames[index] || ""
            x: Math.round(index * root.width / root.labels.length)
            width: Math.round((index + 1) * root.width / root.labels.length) - x
            height: root.height
            text: root.labels[index] || ""
            enabled: index !== root.disabledIndex
            Accessible.name: text || "Unavailable"
            Accessible.role: root.tabs ? Accessible.PageTab : Accessible.Button
            Accessible.selected: selected
            onClicked: root.activated(index)

            background: SimpleButtonSkin {
                chromeColor: button.filled ? Theme.ink : Theme.surface
                lineColor: root.tabs ? "transparent" : Theme.outline
                down: button.down
                focused: button.visualFocus

                Divider {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: button.selected ? 3 : 1
                    visible: root.tabs
                    color: button.selected ? Theme.brand : Theme.divider
                }
            }

            contentItem: IconAndText {
                iconName: root.iconNames[button.index] || ""
                text: button.text
                font: Theme.labelFont
                color: button.filled ? Theme.textOnDark : button.selected ? Theme.brand : Theme.quiet
                gap: 6
            }
        }
    }
}
