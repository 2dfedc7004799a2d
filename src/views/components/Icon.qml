import QtQuick
import Dravlin.Views

// A glyph of the Material Icons font. A name that the font lacks is a warning.
Image {
    property string name
    property color color: Theme.ink
    property int size: Theme.iconSize

    source: name ? "image://icons/" + name + "/" + color.toString().slice(1) : ""
    sourceSize.width: size
    sourceSize.height: size
}
