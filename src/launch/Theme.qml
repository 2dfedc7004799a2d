pragma Singleton
import QtQuick

// Every colour, gap and text style of the app.
QtObject {
    readonly property color brand: "#C22026"
    readonly property color ink: "#2C2C2C"
    readonly property color surface: "#FFFFFF"
    readonly property color background: "#F3F3F4"
    readonly property color quiet: "#5F5F66"
    readonly property color textOnDark: "#FFFFFF"
    readonly property color danger: "#B3141B"
    readonly property color warning: "#8A5200"
    readonly property color success: "#17703A"
    readonly property color divider: "#E1E1E4"
    readonly property color outline: "#8E8E95"
    readonly property color scrim: "#73000000"
    readonly property real disabledOpacity: 0.5

    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gapMedium: 12
    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int radius: 10
    readonly property int tapSize: 44
    readonly property int controlHeight: 48
    readonly property int iconSize: 24
    readonly property int readableWidth: 600

    readonly property string fontFamily: "Roboto"
    readonly property font headlineFont: textStyle(22, Font.Medium)
    readonly property font titleFont: textStyle(19, Font.Medium)
    readonly property font strongFont: textStyle(16, Font.Medium)
    readonly property font bodyFont: textStyle(16, Font.Normal)
    readonly property font labelFont: textStyle(14, Font.Medium)
    readonly property font smallFont: textStyle(14, Font.Normal)
    readonly property font captionFont: textStyle(12, Font.Medium)

    readonly property real drawWeight: 3
    readonly property color drawColor: "#14141E"

    readonly property int slideDuration: 200
    readonly property int iconDelay: 150

    function textStyle(size: int, weight: int): font {
        return Qt.font({
                "family": fontFamily,
                "pixelSize": size,
                "weight": weight
            });
    }

    // The pale shade of a colour, on which that colour can be read.
    function tint(base: color): color {
        return Qt.tint(surface, Qt.rgba(base.r, base.g, base.b, 0.09));
    }
}
