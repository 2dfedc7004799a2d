import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Dravlin.Views

// A brief message over everything else. It takes no taps.
Label {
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
    width: Math.min(implicitWidth, parent.width - 2 * Theme.gapLarge)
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

    Timer {
        id: timer
    }
}
