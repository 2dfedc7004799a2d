import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A message in a tinted box, hidden while there is none. It is an error unless `tone` says otherwise.
Rectangle {
    id: root

    property string text
    property color tone: Theme.danger
    property string iconName: "error_outline"
    property alias textName: label.objectName
    property bool closable
    // The text is the app's own, and is shown as it is.
    property bool ownWords

    signal closeClicked

    visible: text !== ""
    implicitHeight: Math.max(Theme.tapSize, label.implicitHeight + 2 * Theme.gapMedium)
    Layout.fillWidth: true
    radius: Theme.gapSmall
    color: Theme.tint(tone)

    Icon {
        id: icon

        x: Theme.gapMedium
        y: Theme.gapMedium
        size: 20
        name: root.iconName
        color: root.tone
    }

    BodyText {
        id: label

        anchors.left: icon.right
        anchors.right: root.closable ? closeButton.left : parent.right
        anchors.margins: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        text: root.ownWords ? root.text : PortalText.show(root.text)
        font: Theme.labelFont
        color: root.tone
        Accessible.role: Accessible.AlertMessage
    }

    IconButton {
        id: closeButton

        objectName: "closeErrorButton"
        anchors.right: parent.right
        visible: root.closable
        text: "Close message"
        iconName: "close"
        iconColor: root.tone
        onClicked: root.closeClicked()
    }
}
