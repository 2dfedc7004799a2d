import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// One answer of several, as wide as its column. Its text wraps. Those of one parent exclude each other.
Pressable {
    id: root

    checkable: true
    autoExclusive: true
    Layout.fillWidth: true
    padding: Theme.gapMedium
    leftPadding: skin.x + skin.width + skin.gap
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: checked

    background: SimpleStylableContainerSkin {
        implicitHeight: Theme.controlHeight + Theme.gapTiny
        color: root.checked ? Theme.tint(Theme.brand) : Theme.surface
        border.color: root.checked ? Theme.brand : root.visualFocus ? Theme.ink : Theme.divider
    }

    SimpleRadioButtonSkin {
        id: skin

        x: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        checked: root.checked
        down: root.down
    }

    contentItem: BodyText {
        text: root.text
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
