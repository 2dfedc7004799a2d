import QtQuick
import Dravlin.Views

BodyText {
    color: Theme.quiet
    font: Theme.smallFont
}
