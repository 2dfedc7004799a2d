import QtQuick
import Dravlin.Views

PrimaryButton {
    chromeColor: Theme.surface
    lineColor: Theme.outline
    textColor: Theme.ink
}
