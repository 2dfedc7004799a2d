import QtQuick
import QtQuick.Templates as T
import Dravlin.Views

// A brief message over everything else. It takes no taps.
T.Label {
    id: root

    function show(message: string, milliseconds: int) {
        text = message;
        timer.interval = milliseconds;
        timer.restart();
    }

    objectName: "toast"
    parent: T.Overlay.overlay
    z: 1000
    x: (parent.width - width) / 2
    y: parent.height * 0.8 - height
    width: Math.min(Math.ceil(line.advanceWidth) + 2 * padding + 1, parent.width - 2 * Theme.gapLarge)
    padding: Theme.gap
    visible: timer.running
    color: Theme.textOnDark
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: Accessible.AlertMessage

    background: Rectangle {
        color: Theme.ink
        radius: Theme.radius
    }

    // A wrapping text works out its implicit width anew whenever its width changes, so that cannot be its measure.
    TextMetrics {
        id: line

        font: root.font
        text: root.text
    }

    Timer {
        id: timer
    }
}
