import QtQuick
import QtQuick.Templates as T
import Dravlin.Views

// Shows that there is more to scroll to, and where.
T.ScrollIndicator {
    implicitWidth: 7
    padding: 2
    minimumSize: 0.06
    visible: size < 1

    contentItem: Rectangle {
        radius: width / 2
        color: Theme.outline
        opacity: 0.6
    }
}
