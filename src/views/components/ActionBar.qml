import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// The bar at the top of a screen: navigation, then the title or what takes its place, then the actions.
SimpleActionBarSkin {
    id: root

    property string title
    property bool logoVisible
    property alias navigationContent: navigation.data
    property alias titleContent: middle.data
    default property alias actionContent: actions.data
    // For a window with no height to spare.
    property bool compact

    implicitHeight: Math.max(contentHeight, Theme.tapSize) + (compact ? Theme.gapSmall : Theme.gapMedium)
    Accessible.role: Accessible.ToolBar
    Accessible.name: title

    RowLayout {
        id: navigation

        x: Theme.gapTiny
        height: parent.height
        spacing: 0
    }

    RowLayout {
        id: middle

        anchors.left: navigation.right
        anchors.right: actions.left
        anchors.leftMargin: navigation.width > 0 ? root.titleSideSpace / 2 : root.titleSideSpace
        anchors.rightMargin: root.titleSideSpace / 2
        height: parent.height
        spacing: Theme.gapMedium

        Image {
            visible: root.logoVisible
            source: "qrc:/images/logo.svg"
            sourceSize.width: 32
            sourceSize.height: 32
        }

        HeadingText {
            objectName: "titleDisplay"
            Layout.preferredHeight: 40
            visible: text !== ""
            // A screen titled with the portal's words has set them apart already.
            text: root.logoVisible ? "Dravlin" : root.title
            color: Theme.textOnDark
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            elide: Text.ElideRight
        }
    }

    RowLayout {
        id: actions

        anchors.right: parent.right
        anchors.rightMargin: Theme.gapTiny
        height: parent.height
        spacing: 0
    }
}
