import QtQuick
import Dravlin.Launch

Rectangle {
    id: root

    // "zoom" fills the screen, "letterbox" fits it, "stretch" does both at the cost of the shape.
    property string scaleMode: "none"
    // The first frame goes without the name, and so without any font: the window has it shown once the fonts are in.
    property bool named: false
    readonly property real widthRatio: width / logo.width
    readonly property real heightRatio: height / logo.height

    function factor(ratio: real): real {
        switch (scaleMode) {
        case "zoom":
            return Math.max(widthRatio, heightRatio);
        case "letterbox":
            return Math.min(widthRatio, heightRatio);
        case "stretch":
            return ratio;
        default:
            return 1;
        }
    }

    color: Theme.surface

    Logo {
        id: logo

        named: root.named
        anchors.centerIn: parent
        width: 360
        height: 360

        transform: Scale {
            origin.x: logo.width / 2
            origin.y: logo.height / 2
            xScale: root.factor(root.widthRatio)
            yScale: root.factor(root.heightRatio)
        }
    }
}
