import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// Names the card or the fields below it.
QuietText {
    Layout.topMargin: Theme.gapTiny
    Layout.bottomMargin: -Theme.gapSmall
    font: Theme.labelFont
    Accessible.role: Accessible.Heading
}
