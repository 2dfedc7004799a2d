import QtQuick
import Dravlin.Views

// A tab between two others: a line parts it from the tab before, and the mark under it while it is selected keeps
// clear of its neighbours' marks. The first and the last tab reach the edges of the bar instead.
SimpleButtonSkin {
    id: root

    property bool selected
    property bool leadingLine: true
    property real leadingInset: Theme.gapSmall
    property real trailingInset: Theme.gapSmall

    chromeColor: Theme.surface

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }

    Rectangle {
        objectName: "tabMark"
        x: root.leadingInset
        anchors.bottom: parent.bottom
        width: parent.width - root.leadingInset - root.trailingInset
        height: 3
        visible: root.selected
        color: Theme.brand
    }

    Divider {
        objectName: "tabLine"
        y: Theme.gapMedium
        width: 1
        height: parent.height - 2 * y
        visible: root.leadingLine
    }
}
