import QtQuick
import Dravlin.Views

// Fits the action bar, as its `titleContent`. Listen to `textChanged`, which also tells of the clear button.
InputField {
    id: root

    implicitHeight: Theme.tapSize
    leftPadding: icon.x + icon.width + Theme.gapSmall
    rightPadding: clearButton.visible ? clearButton.width : Theme.gapSmall
    placeholderText: "Search"
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    Accessible.searchEdit: true
    onAccepted: DeviceScreen.hideKeyboard()

    Icon {
        id: icon

        x: Theme.gapMedium
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: 20
        color: Theme.quiet
    }

    IconButton {
        id: clearButton

        objectName: "clearSearchButton"
        anchors.right: parent.right
        visible: root.length > 0
        text: "Clear search"
        iconName: "cancel"
        iconColor: Theme.quiet
        onClicked: root.clear()
    }
}
