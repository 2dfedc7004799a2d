import QtQuick
import QtQuick.Templates as T
import Dravlin.Views

// Shows that there is more to scroll to, and where. Beside a long list it can be dragged.
T.ScrollIndicator {
    id: root

    // The list or grid that a drag scrolls.
    property var view: (parent as ListView) ?? (parent as GridView)
    readonly property bool draggable: view !== null && size < 0.25
    property real startPosition

    // The row at a share of the whole, from 0 to 1. A list that holds only a stretch of it overrides this.
    function rowAt(share) {
        return Math.round(share * (view.count - 1));
    }

    // By rows, since a list only guesses at the height of those that are out of view.
    function follow() {
        if (!handler.active)
            return;
        const distance = handler.centroid.scenePosition.y - handler.centroid.scenePressPosition.y;
        const wanted = Math.max(0, startPosition + (1 - size) * distance / (availableHeight - contentItem.height));
        view.positionViewAtIndex(root.rowAt(wanted < 1 - size ? wanted : 1), ListView.Beginning);
    }

    implicitWidth: draggable ? 10 : 7
    padding: 2
    minimumSize: Math.min(0.5, Theme.tapSize / Math.max(1, availableHeight))
    visible: size < 1

    contentItem: Rectangle {
        radius: width / 2
        color: handler.active ? Theme.brand : Theme.outline
        opacity: root.draggable ? 1 : 0.6
    }

    // Or the list would take the drag for a swipe.
    Binding {
        target: root.view
        property: "interactive"
        value: false
        when: handler.active
    }

    // As wide as a finger. It lies under the rows, so that they keep their taps and lose only a drag.
    Item {
        objectName: "scrollHandle"
        parent: root.parent
        x: root.x + root.width - width
        y: root.y + root.contentItem.y
        z: -1
        width: Theme.tapSize
        height: root.contentItem.height
        visible: root.draggable || handler.active

        DragHandler {
            id: handler

            target: null
            xAxis.enabled: false
            onActiveChanged: {
                root.startPosition = root.position;
                root.follow();
            }
            onCentroidChanged: root.follow()
        }
    }
}
