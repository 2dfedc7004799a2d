import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A screen's main action.
Pressable {
    id: root

    property string iconName
    property color chromeColor: Theme.brand
    property color lineColor: "transparent"
    property color textColor: Theme.textOnDark

    Layout.fillWidth: true
    // Buttons side by side share their row evenly, whatever their texts.
    Layout.preferredWidth: (parent as FieldRow)?.evenWidth ?? -1
    Layout.minimumHeight: Theme.controlHeight
    horizontalPadding: Math.max(skin.padding, Theme.gap)
    verticalPadding: skin.padding

    SimpleRoundButtonSkin {
        id: skin

        anchors.fill: parent
        z: -1
        chromeColor: root.chromeColor
        lineColor: root.lineColor
        down: root.down
        focused: root.visualFocus
    }

    contentItem: IconAndText {
        implicitHeight: Math.max(textHeight, skin.implicitHeight - 2 * skin.padding)
        iconName: root.iconName
        text: root.text
        color: root.textColor
        gap: skin.gap
    }
}
