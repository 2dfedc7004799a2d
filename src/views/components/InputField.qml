import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dravlin.Views

// One line of typed text. `label` stands above it and `errorString` below.
T.TextField {
    id: root

    property alias label: skin.label
    property alias errorString: skin.errorString

    implicitWidth: skin.implicitWidth
    implicitHeight: skin.implicitHeight
    Layout.fillWidth: true
    leftPadding: Theme.gapMedium
    rightPadding: Theme.gapMedium
    topPadding: skin.topRoom
    bottomPadding: skin.bottomRoom
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    font: Theme.bodyFont
    passwordCharacter: "•"
    color: Theme.ink
    selectionColor: Theme.brand
    selectedTextColor: Theme.textOnDark
    Accessible.role: Accessible.EditableText
    Accessible.name: label || placeholderText
    Accessible.description: errorString || label || placeholderText
    Accessible.passwordEdit: echoMode !== TextInput.Normal
    Accessible.onPressAction: root.forceActiveFocus()

    SimpleTextInputSkin {
        id: skin

        anchors.fill: parent
        z: -1
        focused: root.activeFocus
    }

    BodyText {
        x: root.leftPadding
        y: Math.round((root.height + root.topPadding - root.bottomPadding - height) / 2)
        width: root.width - root.leftPadding - root.rightPadding
        visible: root.displayText === ""
        text: root.placeholderText
        color: Theme.quiet
        maximumLineCount: 1
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
