import QtQuick
import Dravlin.Views

// What the app puts in its window once it has been loaded: the screens, and the toasts over them.
Item {
    id: root

    required property DravlinSplashScreen splash
    readonly property ViewNavigator navigator: navigator

    function showToast(text: string, milliseconds: int) {
        toast.show(text, milliseconds);
    }

    anchors.fill: parent

    ViewNavigator {
        id: navigator

        objectName: "navigator"
        anchors.fill: parent
        enabled: root.splash.complete
        slideDuration: Theme.slideDuration
    }

    // The second half of a double tap must not land on the screen that is leaving or on the one that is coming.
    MouseArea {
        anchors.fill: parent
        visible: navigator.busy
    }

    Toast {
        id: toast
    }
}
