import QtQuick
import QtQuick.Layouts
import Dravlin.Views

Pressable {
    id: root

    checkable: true
    Layout.fillWidth: true
    leftPadding: skin.width + skin.gap
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked

    SimpleCheckboxSkin {
        id: skin

        anchors.verticalCenter: parent.verticalCenter
        checked: root.checked
        down: root.down || root.visualFocus
    }

    contentItem: BodyText {
        text: root.text
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
