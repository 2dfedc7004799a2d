import QtQuick
import Dravlin.Views

// An icon alone. Its `text` is not drawn: it is what a screen reader says.
Pressable {
    id: root

    property string iconName
    property color iconColor: Theme.ink

    background: SimpleButtonSkin {
        implicitWidth: Theme.tapSize
        implicitHeight: Theme.tapSize
        corner: height
        chromeColor: "transparent"
        shadeColor: root.iconColor
        down: root.down
        focused: root.visualFocus
    }

    Icon {
        anchors.centerIn: parent
        name: root.iconName
        color: root.iconColor
    }
}
