import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// Controls side by side, or one over the other when `stacked`.
GridLayout {
    property bool stacked
    // What each button asks for when side by side: the width of the widest, so that they share the row evenly.
    readonly property real evenWidth: {
        let widest = 0;
        for (let i = 0; i < children.length; ++i)
            widest = Math.max(widest, children[i].implicitWidth);
        return stacked ? -1 : widest;
    }

    Layout.fillWidth: true
    Layout.fillHeight: false
    flow: stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rowSpacing: Theme.gapSmall
    columnSpacing: Theme.gapSmall
}
