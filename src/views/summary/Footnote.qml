import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A lesser fact after its name, both quiet.
RowLayout {
    property alias label: label.text
    property alias text: value.text
    property alias textName: value.objectName

    visible: text !== ""
    spacing: Theme.gapTiny

    QuietText {
        id: label

        Layout.fillWidth: false
    }

    QuietText {
        id: value
    }
}
