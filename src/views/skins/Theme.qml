pragma Singleton
import QtQuick

// Every colour, gap and text style of the app.
QtObject {
    readonly property color brand: "#C22026"
    readonly property color ink: "#2C2C2C"
    readonly property color surface: "#FFFFFF"
    readonly property color background: "#F3F3F4"
    readonly property color textOnDark: "#FFFFFF"

    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int radius: 10

    readonly property string fontFamily: "Roboto"

    readonly property int slideDuration: 200
}
