import QtQuick
import Dravlin.Views

// The tabs over a screen's panes: the first, the inner and the last tab each have art of their own.
SimpleButtonBarSkin {
    tabs: true
    sharedLine: 0
    firstButton: SimpleButtonBarFirstButtonSkin {
    }
    middleButton: SimpleButtonBarMiddleButtonSkin {
    }
    lastButton: SimpleButtonBarLastButtonSkin {
    }
}
