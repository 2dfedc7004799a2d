import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// Shows a mediator's WebPage. The web engine is not loaded before there is something to show.
Item {
    id: root

    required property WebPage page

    readonly property bool failed: page.status === WebPage.Failed

    function loadEngine() {
        if (surface.status === Loader.Null && page.status === WebPage.Loading)
            surface.setSource("WebEngineSurface.qml", {
                    "page": Qt.binding(() => root.page)
                });
    }

    objectName: "viewport"
    Layout.fillWidth: true
    Layout.fillHeight: true

    Component.onCompleted: loadEngine()

    Connections {
        function onStatusChanged() {
            root.loadEngine();
        }

        target: root.page
    }

    // The first load of the engine takes a while: the screen is shown first, turning until the engine is there.
    Loader {
        id: surface

        anchors.fill: parent
        visible: !root.failed
        asynchronous: true

        onLoaded: root.page.reload()
    }

    BusySpinner {
        objectName: "webEngineSpinner"
        anchors.centerIn: parent
        visible: surface.status === Loader.Loading && !root.failed
    }

    Notice {
        anchors.fill: parent
        visible: root.failed
        iconName: "cloud_off"
        title: "This page could not be loaded"
        text: "Check your connection and try again."

        SecondaryButton {
            objectName: "reloadButton"
            text: "Try Again"
            onClicked: root.page.reload()
        }
    }
}
