import QtQuick
import QtQuick.Templates as T
import Dravlin.Launch

// The app's one window. It opens on the splash before the rest of the app is loaded, which then puts its screens in
// under the splash. From the templates, as every control here is: the Basic style's window would load that whole style
// at launch.
T.ApplicationWindow {
    id: root

    // The first frame goes out without the fonts, and so without the logo's name.
    property bool fontsLoaded: false
    // The app has started up behind the splash, which has been up for long enough.
    property bool splashDone: false

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 320
    visible: true
    title: "Dravlin"
    color: Theme.background
    font.family: Theme.fontFamily

    Loader {
        id: splash

        // Over the app's screens, which come after it.
        z: 1
        anchors.fill: parent
        active: !root.splashDone

        sourceComponent: SplashView {
            objectName: "splash"
        }

        Binding {
            target: splash.item
            property: "named"
            value: root.fontsLoaded
        }
    }
}
