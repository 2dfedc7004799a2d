import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// Turns for as long as it is visible.
Item {
    id: root

    property color color: Theme.brand
    property alias size: icon.size

    implicitWidth: Theme.tapSize
    implicitHeight: Theme.tapSize
    Layout.alignment: Qt.AlignCenter
    Accessible.role: Accessible.Indicator
    Accessible.name: "Working"

    Icon {
        id: icon

        anchors.centerIn: parent
        name: "data_usage"
        color: root.color

        RotationAnimator on rotation  {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
