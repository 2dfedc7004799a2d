import QtQuick
import Dravlin.Views

// A tapped field's box with the button at its right edge, flush with it and as high as the box. Its state says
// whether the field is enabled and whether it has a value or shows its prompt.
SimpleTextInputSkin {
    id: root

    property alias caption: button.text
    property bool hasValue
    // Between the field's edge and its text, and between its text and the button.
    property real padding
    readonly property real buttonWidth: button.width
    readonly property bool prompting: state.endsWith("WithPrompt")

    state: "disabledWithPrompt"
    states: [
        State {
            name: "normalWithPrompt"
            when: root.enabled && !root.hasValue
        },
        State {
            name: "disabledWithPrompt"
            when: !root.enabled && !root.hasValue
        },
        State {
            name: "normal"
            when: root.enabled && root.hasValue
        },
        State {
            name: "disabled"
            when: !root.enabled && root.hasValue
        }
    ]

    StrongText {
        id: button

        objectName: "buttonDisplay"
        x: root.width - width
        // Wide enough for "Add" and "Edit" alike, so the dividers of fields one over the other line up.
        width: Math.max(implicitWidth, Theme.tapSize + 2 * Theme.gap)
        y: root.topRoom
        height: root.height - root.topRoom - root.bottomRoom
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        color: Theme.brand
        Accessible.ignored: true

        Divider {
            y: Theme.gapSmall
            width: 1
            height: parent.height - 2 * y
        }
    }
}
