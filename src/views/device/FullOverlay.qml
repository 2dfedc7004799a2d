import QtQuick
import QtQuick.Templates as T
import Dravlin.Views

// Covers the window, with an action bar that closes it. Its children fill the room below the bar.
T.Popup {
    id: root

    required property Sheet sheet
    property string heading
    property color color: Theme.ink
    default property alias content: body.data

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    background: Rectangle {
        color: root.color
    }

    Item {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: root.sheet.dismiss()

        ActionBar {
            id: bar

            width: parent.width
            title: root.heading
            compact: root.height < 480

            navigationContent: ActionBarButton {
                objectName: "closeOverlayButton"
                text: "Close"
                iconName: "close"
                onClicked: root.sheet.dismiss()
            }
        }

        Item {
            id: body

            anchors.fill: parent
            anchors.topMargin: bar.height
        }
    }
}
