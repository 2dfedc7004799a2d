import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// An icon, a strong text over the lines given as children, and room for a button that acts on them.
RowLayout {
    id: root

    property alias iconName: icon.name
    property string text
    // The text is the app's own, and is shown as it is.
    property bool ownWords
    property alias textName: heading.objectName
    default property alias lines: column.data
    property alias action: action.data

    spacing: Theme.gapMedium

    Icon {
        id: icon

        Layout.alignment: Qt.AlignTop
        color: Theme.quiet
    }

    ColumnLayout {
        id: column

        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 2
        spacing: 2

        StrongText {
            id: heading

            foldedLines: 3
            text: root.ownWords ? root.text : PortalText.show(root.text)
        }
    }

    RowLayout {
        id: action

        Layout.fillWidth: false
    }
}
