import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A row of buttons that touch, of which one is selected. Each takes the art of its place from one of the three makers;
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
    // Each makes the background of one button; it is given `down`, `focused` and `selected`.
    property Component firstButton: square
    property Component middleButton: square
    property Component lastButton: square
    // The width of the line that two neighbours share, so that it is no thicker than the outer ones.
    property real sharedLine: 1

    signal activated(int index)

    implicitHeight: Math.max(Theme.controlHeight, DeviceScreen.pick([164, 128, 86, 65, 43]))
    Layout.fillWidth: true
    Accessible.role: tabs ? Accessible.PageTabList : Accessible.Grouping

    Component {
        id: square

        SimpleButtonSkin {
            property bool selected

            chromeColor: selected ? Theme.ink : Theme.surface
            lineColor: Theme.outline
        }
    }

    Repeater {
        model: root.labels.length

        Pressable {
            id: button

            required property int index
            readonly property bool selected: index === root.currentIndex
            readonly property bool filled: selected && !root.tabs
            readonly property bool first: index === 0
            readonly property bool last: index === root.labels.length - 1
            readonly property real overlap: first ? 0 : root.sharedLine

            objectName: root.buttonNames[index] || ""
            x: Math.round(index * root.width / root.labels.length) - overlap
            width: Math.round((index + 1) * root.width / root.labels.length) - x
            height: root.height
            text: root.labels[index] || ""
            enabled: index !== root.disabledIndex
            Accessible.name: text || "Unavailable"
            Accessible.role: root.tabs ? Accessible.PageTab : Accessible.Button
            Accessible.selected: selected
            onClicked: root.activated(index)

            background: Loader {
                id: skin

                sourceComponent: button.first ? root.firstButton : button.last ? root.lastButton : root.middleButton

                Binding {
                    target: skin.item
                    property: "down"
                    value: button.down
                }

                Binding {
                    target: skin.item
                    property: "focused"
                    value: button.visualFocus
                }

                Binding {
                    target: skin.item
                    property: "selected"
                    value: button.selected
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
