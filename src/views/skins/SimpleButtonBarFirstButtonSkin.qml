import QtQuick
import Dravlin.Views

// The first tab: nothing before it to part it from, and its mark runs to the bar's leading edge.
SimpleButtonBarMiddleButtonSkin {
    leadingLine: false
    leadingInset: 0
}
