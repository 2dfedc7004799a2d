import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dravlin.Views

// A column that scrolls when it has to, and keeps the field that has the focus in view.
Flickable {
    id: root

    property alias content: column.data
    // Whether the column takes the whole height, for a child that fills it.
    property bool stretches
    property bool padded: true
    readonly property real margin: padded ? Theme.gap : 0
    readonly property Item focused: Window.activeFocusItem
    readonly property TextEdit focusedArea: focused as TextEdit
    readonly property real cursorY: focusedArea ? focusedArea.cursorRectangle.y : 0

    function holds(item: Item): bool {
        while (item && item !== column)
            item = item.parent;
        return item === column;
    }

    function revealFocus() {
        // A button that a finger is on must not move from under it.
        const button = focused as T.AbstractButton;
        if (!holds(focused) || (button && !button.visualFocus))
            return;
        // Of a text area taller than the room, the line being written is what matters.
        const whole = !focusedArea || focused.height + 2 * margin <= height;
        const top = focused.mapToItem(contentItem, 0, whole ? 0 : cursorY).y - margin;
        const bottom = top + (whole ? focused.height : focusedArea.cursorRectangle.height) + 2 * margin;
        contentY = Math.max(0, Math.min(Math.max(contentY, bottom - height), top, contentHeight - height));
    }

    contentHeight: column.height + 2 * margin
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    onFocusedChanged: reveal.restart()
    onCursorYChanged: reveal.restart()
    onHeightChanged: reveal.restart()

    T.ScrollIndicator.vertical: ScrollMark {
    }

    // Waits for the layout to catch up.
    Timer {
        id: reveal

        interval: 0
        onTriggered: root.revealFocus()
    }

    ColumnLayout {
        id: column

        x: Math.round((root.width - width) / 2)
        y: root.margin
        width: root.padded ? Math.min(root.width - 2 * root.margin, Theme.readableWidth) : root.width
        height: root.stretches ? Math.max(implicitHeight, root.height - 2 * root.margin) : implicitHeight
        spacing: root.margin
    }
}
