import QtQuick
import Dravlin.Views

// One button of a bar, drawn by the maker for its place, or else as the square button.
Pressable {
    id: button

    property string iconName
    property bool selected
    // A selected tab is marked, and not filled.
    property bool tab
    property Component maker
    readonly property bool filled: selected && !tab

    Accessible.name: text || "Unavailable"
    Accessible.role: tab ? Accessible.PageTab : Accessible.Button
    Accessible.selected: selected

    // Beneath the label. A maker declared in a file with bound components could not be loaded here, so the square
    // one is declared in this file.
    Loader {
        id: skin

        anchors.fill: parent
        z: -1
        sourceComponent: button.maker ?? square

        Component {
            id: square

            SimpleButtonSkin {
                property bool selected

                chromeColor: selected ? Theme.ink : Theme.surface
                lineColor: Theme.outline
            }
        }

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
        iconName: button.iconName
        text: button.text
        font: Theme.labelFont
        color: button.filled ? Theme.textOnDark : button.selected ? Theme.brand : Theme.quiet
        gap: 6
    }
}
