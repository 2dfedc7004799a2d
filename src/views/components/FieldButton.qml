import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// The base of the fields that are tapped and not typed into.
Pressable {
    id: root

    // The field's name, above it.
    property string title
    property string errorString
    property string prompt
    // The text is the app's own, and is shown as it is.
    property bool ownWords
    readonly property string shownText: ownWords ? text : PortalText.show(text)
    property bool textVisible: true
    // The box that the field is drawn with, which a kind of field may replace.
    readonly property SimpleTextInputSkin box: background as SimpleTextInputSkin
    readonly property real topRoom: box.topRoom
    readonly property real bottomRoom: box.bottomRoom
    readonly property real inset: Math.max(Theme.gapMedium, DeviceScreen.pick([40, 30, 20, 15, 10]))

    Layout.fillWidth: true
    leftPadding: inset
    topPadding: topRoom + inset
    bottomPadding: bottomRoom + inset
    Accessible.name: (title ? title + ": " : "") + (shownText || prompt)
    Accessible.description: errorString

    background: SimpleTextInputSkin {
    }

    // Whichever box the field has.
    Binding {
        target: root.box
        property: "label"
        value: root.title
    }

    Binding {
        target: root.box
        property: "errorString"
        value: root.errorString
    }

    Binding {
        target: root.box
        property: "focused"
        value: root.down || root.visualFocus
    }

    contentItem: BodyText {
        objectName: root.text ? "textDisplay" : "promptDisplay"
        visible: root.textVisible
        text: root.shownText || root.prompt
        color: root.text ? Theme.ink : Theme.quiet
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
