import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// The base of all text. It wraps, and it is never read as markup, since so much of it comes from the portal.
Text {
    Layout.fillWidth: true
    color: Theme.ink
    font: Theme.bodyFont
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
