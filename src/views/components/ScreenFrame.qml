import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// The root of every view. Its children go into the body, one under the other.
// The home and error buttons call the view's mediator without being told to.
FocusScope {
    id: root

    property string title
    property bool logoVisible
    property bool actionBarVisible: true
    property bool homeVisible: true
    property bool homeEnabled: true
    // Whether the home button leads to the main menu and not just back.
    property bool homeIsMenu
    property bool errorButtonVisible: true
    property bool busy
    property alias titleContent: bar.titleContent
    property alias barActions: barActions.data

    default property alias content: body.content
    // False for a body with a child that takes the spare height: a list, a page, a canvas, a notice.
    property bool scrolls: true
    // Margins and a readable width.
    property bool padded: scrolls

    property alias errorText: footer.errorText
    property alias panel: footer.panel
    property alias tools: footer.tools
    property alias actions: footer.actions

    readonly property bool compact: Window.height < 480 && Window.width > 560
    readonly property MediatedView host: parent as MediatedView

    function scrollToTop() {
        body.contentY = 0;
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    ActionBar {
        id: bar

        objectName: "actionBar"
        width: parent.width
        visible: root.actionBarVisible
        title: root.title
        logoVisible: root.logoVisible
        compact: root.compact

        navigationContent: ActionBarButton {
            objectName: "homeButton"
            visible: root.homeVisible
            enabled: root.homeEnabled
            text: root.homeIsMenu ? "Main menu" : "Back"
            iconName: root.homeIsMenu ? "home" : "arrow_back"
            onClicked: root.host.homeClicked()
        }

        BusySpinner {
            objectName: "busyIndicator"
            visible: root.busy
            color: Theme.textOnDark
        }

        ActionBarButton {
            objectName: "hideKeyboardButton"
            visible: DeviceScreen.keyboardVisible
            text: "Hide keyboard"
            iconName: "keyboard_hide"
            onClicked: DeviceScreen.hideKeyboard()
        }

        RowLayout {
            id: barActions

            spacing: 0
        }

        ActionBarButton {
            objectName: "errorButton"
            visible: root.errorButtonVisible
            text: "Report a problem"
            iconName: "lightbulb_outline"
            onClicked: root.host.errorClicked()
        }
    }

    ScreenBody {
        id: body

        objectName: "screenBody"
        y: root.actionBarVisible ? bar.height : 0
        width: parent.width
        height: footer.y - y
        stretches: !root.scrolls
        padded: root.padded
    }

    ScreenFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        compact: root.compact
    }
}
