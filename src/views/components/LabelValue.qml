import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A quiet label and its strong value: side by side, or one over the other when `stacked`, for long values.
GridLayout {
    id: root

    property alias label: label.text
    property alias labelName: label.objectName
    property string text
    property alias color: value.color
    property bool stacked
    // The value is the app's own, and is shown as it is.
    property bool ownWords

    Layout.fillWidth: true
    Layout.fillHeight: false
    columns: stacked ? 1 : 2
    columnSpacing: Theme.gapMedium
    rowSpacing: 2

    QuietText {
        id: label

        Layout.fillWidth: root.stacked
        Layout.preferredWidth: 116
        Layout.alignment: Qt.AlignBaseline
    }

    StrongText {
        id: value

        Layout.alignment: Qt.AlignBaseline
        text: (root.ownWords ? root.text : PortalText.show(root.text)) || "–"
        foldedLines: 4
    }
}
