import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A picture, a heading and a text in the middle of the room: a question, a result, or why a list is empty.
// Its children stand below the text. While `busy`, a turning spinner takes the picture's place.
SpinnerContainerSkin {
    id: root

    property string iconName: "info"
    property bool busy
    property color tone: Theme.brand
    property alias title: title.text
    property string text
    property alias textName: message.objectName
    // The text is the app's own, and is shown as it is.
    property bool ownWords
    readonly property bool roomy: Window.height >= 480

    implicitHeight: contentGroup.implicitHeight + 2 * Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: true
    contentGroup.width: Math.min(root.width - 2 * Theme.gapLarge, root.roomy ? 420 : Theme.readableWidth)
    contentGroup.spacing: root.roomy ? Theme.gapMedium : Theme.gapSmall

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: root.roomy ? Theme.gapSmall : 0
        implicitWidth: root.roomy ? 96 : 56
        implicitHeight: implicitWidth
        radius: width / 2
        color: Qt.alpha(root.tone, 0.12)

        Icon {
            anchors.centerIn: parent
            visible: !root.busy
            name: root.iconName
            size: root.roomy ? 48 : 32
            color: root.tone
        }

        BusySpinner {
            objectName: "noticeSpinner"
            anchors.centerIn: parent
            visible: root.busy
            size: root.roomy ? 48 : 32
            color: root.tone
        }
    }

    HeadingText {
        id: title

        visible: text !== ""
        font: Theme.headlineFont
        horizontalAlignment: Text.AlignHCenter
    }

    BodyText {
        id: message

        visible: text !== ""
        text: root.ownWords ? root.text : PortalText.show(root.text)
        color: Theme.quiet
        lineHeight: 1.2
        horizontalAlignment: Text.AlignHCenter
    }
}
