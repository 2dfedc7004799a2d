import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// The base of the fields that are tapped and not typed into.
Pressable {
    id: root

    // The field's name, above it.
    property alias title: skin.label
    property alias errorString: skin.errorString
    property string prompt
    property bool textVisible: true
    readonly property real topRoom: skin.topRoom
    readonly property real bottomRoom: skin.bottomRoom
    readonly property real inset: Math.max(Theme.gapMedium, DeviceScreen.pick([40, 30, 20, 15, 10]))

    implicitWidth: skin.implicitWidth
    implicitHeight: Math.max(skin.implicitHeight, implicitContentHeight + topPadding + bottomPadding)
    Layout.fillWidth: true
    leftPadding: inset
    topPadding: topRoom + inset
    bottomPadding: bottomRoom + inset
    Accessible.name: (title ? title + ": " : "") + (text || prompt)
    Accessible.description: errorString

    SimpleTextInputSkin {
        id: skin

        anchors.fill: parent
        z: -1
        focused: root.down || root.visualFocus
    }

    contentItem: BodyText {
        objectName: root.text ? "textDisplay" : "promptDisplay"
        visible: root.textVisible
        text: root.text || root.prompt
        color: root.text ? Theme.ink : Theme.quiet
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
