import QtQuick
import Dravlin.Views

// Shows a text, or its prompt, and leaves the editing to a screen of its own. A tap anywhere on it asks for that.
FieldButton {
    id: root

    // The caption of the button at its right edge.
    property string label: text ? "Edit" : "Add"

    signal actionClick

    rightPadding: button.width + inset
    onClicked: actionClick()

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
        text: root.label
        color: Theme.brand
        Accessible.ignored: true

        Divider {
            y: Theme.gapSmall
            width: 1
            height: parent.height - 2 * y
        }
    }
}
