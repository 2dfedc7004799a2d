import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A lesser action, which looks like a link.
Pressable {
    id: root

    property string iconName
    property color textColor: Theme.brand

    Layout.alignment: Qt.AlignCenter
    horizontalPadding: skin.padding + Theme.gapSmall
    verticalPadding: skin.padding

    SimpleThinRoundButtonSkin {
        id: skin

        anchors.fill: parent
        z: -1
        chromeColor: "transparent"
        down: root.down
        focused: root.visualFocus
    }

    contentItem: IconAndText {
        iconName: root.iconName
        text: root.text
        font: Theme.labelFont
        color: root.textColor
        gap: skin.gap
    }
}
