import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// An icon over its caption, for the row of tools at the bottom of a screen.
Pressable {
    id: root

    property string iconName
    // For a tool that is switched on.
    property bool active
    readonly property color color: active ? Theme.brand : Theme.ink

    Layout.fillWidth: true
    Layout.preferredWidth: 72
    Layout.alignment: Qt.AlignTop
    // A caption may run to the edges, so that two short words stay on one line in a narrow row.
    verticalPadding: Theme.gapTiny

    background: SimpleRoundButtonSkin {
        chromeColor: root.active ? Theme.tint(Theme.brand) : "transparent"
        down: root.down
        focused: root.visualFocus
    }

    contentItem: Column {
        spacing: 2

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.iconName
            color: root.color
        }

        BodyText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            font: Theme.captionFont
            color: root.color
            Accessible.ignored: true
        }
    }
}
