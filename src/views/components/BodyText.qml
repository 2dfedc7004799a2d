import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// The base of all text. It wraps, and it is never read as markup, since so much of it comes from the portal.
// Given `foldedLines`, a long text shows that many and an ellipsis, and a tap shows it whole or folds it again.
Text {
    id: root

    property int foldedLines
    // False where a tap means something else, and the whole text is in what a screen reader is told of the control.
    property bool tapUnfolds: true
    property bool unfolded

    Layout.fillWidth: true
    color: Theme.ink
    font: Theme.bodyFont
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    maximumLineCount: foldedLines > 0 && !unfolded ? foldedLines : 2147483647
    elide: foldedLines > 0 ? Text.ElideRight : Text.ElideNone
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TapHandler {
        enabled: root.foldedLines > 0 && root.tapUnfolds && (root.truncated || root.unfolded)
        onTapped: root.unfolded = !root.unfolded
    }
}
