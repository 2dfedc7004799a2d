import QtQuick
import QtQuick.Templates as T
import Dravlin.Views

// From the templates, as every control here is: the Basic style's window would load that whole style at launch.
T.ApplicationWindow {
    id: root

    required property DravlinSplashScreen splash
    readonly property ViewNavigator navigator: navigator

    function showToast(text: string, milliseconds: int) {
        toast.show(text, milliseconds);
    }

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 320
    visible: true
    title: "Dravlin"
    color: Theme.background
    font.family: Theme.fontFamily

    ViewNavigator {
        id: navigator

        anchors.fill: parent
        enabled: root.splash.complete
        slideDuration: Theme.slideDuration
    }

    // The second half of a double tap must not land on the screen that is leaving or on the one that is coming.
    MouseArea {
        anchors.fill: parent
        visible: navigator.busy
    }

    Loader {
        anchors.fill: parent
        active: !root.splash.complete

        sourceComponent: SplashView {
            objectName: "splash"
        }
    }

    Toast {
        id: toast
    }
}
