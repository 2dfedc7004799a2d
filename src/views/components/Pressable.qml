import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dravlin.Views

// The base of everything that is tapped: big enough for a thumb, and pressed by a screen reader as by a finger.
T.AbstractButton {
    id: root

    implicitWidth: Math.max(Theme.tapSize, implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.tapSize, implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity
    Layout.minimumWidth: Theme.tapSize
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (!root.enabled)
            return;
        if (root.checkable && !(root.checked && root.autoExclusive)) {
            root.toggle();
            root.toggled();
        }
        root.clicked();
    }
}
