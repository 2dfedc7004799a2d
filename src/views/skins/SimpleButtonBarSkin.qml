import QtQuick
import Dravlin.Views

// What a bar of buttons is drawn with: buttons that touch, each with the art of its place. In a plain bar all three
// places take the square button.
QtObject {
    id: root

    // Each makes the background of one button, and is given `down`, `focused` and `selected`. None makes the square one.
    property Component firstButton
    property Component middleButton
    property Component lastButton
    // The width of the line that two neighbours share, so that it is no thicker than the outer ones.
    property real sharedLine: 1
    readonly property real implicitHeight: Math.max(Theme.controlHeight, DeviceScreen.pick([164, 128, 86, 65, 43]))

    function maker(index: int, count: int): Component {
        return index === 0 ? root.firstButton : index === count - 1 ? root.lastButton : root.middleButton;
    }

    // The button at `index` of `count` in a bar `width` wide starts over the line that ends the one before it.
    function left(index: int, count: int, width: real): real {
        return Math.round(index * width / count) - (index === 0 ? 0 : root.sharedLine);
    }

    function right(index: int, count: int, width: real): real {
        return Math.round((index + 1) * width / count);
    }
}
