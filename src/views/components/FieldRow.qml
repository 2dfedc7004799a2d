import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// Controls side by side, or one over the other when `stacked`.
GridLayout {
    property bool stacked

    Layout.fillWidth: true
    Layout.fillHeight: false
    flow: stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rowSpacing: Theme.gapSmall
    columnSpacing: Theme.gapSmall
}
