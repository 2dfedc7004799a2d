import QtQuick
import Dravlin.Views

// Square buttons that touch, of which one is selected.
SimpleButtonBarSkin {
}
