import QtQuick
import Dravlin.Views

// The last tab: its mark runs to the bar's trailing edge.
SimpleButtonBarMiddleButtonSkin {
    trailingInset: 0
}
