import QtQuick
import QtQuick.Layouts

// A background and, on it, a column in the middle that holds the container's children. It looks the same enabled and
// disabled: what waits for a job is disabled meanwhile, and must still be read.
Item {
    id: root

    property alias backgroundColor: background.color
    property alias contentGroup: contentGroup
    default property alias content: contentGroup.data

    state: "disabled"
    states: [
        State {
            name: "disabled"
            when: !root.enabled
        },
        State {
            name: "normal"
            when: root.enabled
        }
    ]

    Rectangle {
        id: background

        anchors.fill: parent
        color: "transparent"
    }

    ColumnLayout {
        id: contentGroup

        anchors.centerIn: parent
    }
}
