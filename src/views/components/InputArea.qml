import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dravlin.Views

// Typed text of any length. It grows with the text, and the screen's body scrolls.
T.TextArea {
    id: root

    property alias label: skin.label
    property alias errorString: skin.errorString

    implicitWidth: skin.implicitWidth
    implicitHeight: Math.max(skin.implicitHeight, contentHeight + topPadding + bottomPadding)
    Layout.fillWidth: true
    padding: Theme.gapMedium
    topPadding: skin.topRoom + padding
    bottomPadding: skin.bottomRoom + padding
    opacity: enabled ? 1 : Theme.disabledOpacity
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font: Theme.bodyFont
    color: Theme.ink
    selectionColor: Theme.brand
    selectedTextColor: Theme.textOnDark
    Accessible.role: Accessible.EditableText
    Accessible.multiLine: true
    Accessible.name: label || placeholderText || "Text"
    Accessible.description: errorString
    Accessible.onPressAction: root.forceActiveFocus()

    SimpleTextAreaSkin {
        id: skin

        anchors.fill: parent
        z: -1
        focused: root.activeFocus
    }

    BodyText {
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: Theme.quiet
        Accessible.ignored: true
    }
}
