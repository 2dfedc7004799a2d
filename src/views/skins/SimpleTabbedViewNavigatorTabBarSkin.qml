import QtQuick
import Dravlin.Views

// What the tabs over a screen's panes are drawn with: the first, the inner and the last tab each have art of their
// own, and a tab's line parts it from its neighbour instead of being shared.
SimpleButtonBarSkin {
    sharedLine: 0
    firstButton: SimpleButtonBarFirstButtonSkin {
    }
    middleButton: SimpleButtonBarMiddleButtonSkin {
    }
    lastButton: SimpleButtonBarLastButtonSkin {
    }
}
