import QtQuick
import Dravlin.Views

BodyText {
    font: Theme.strongFont
}
