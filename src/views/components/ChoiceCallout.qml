pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Dravlin.Views

// The list of a choice button, which is its parent. It opens on the side with more room, at the current choice.
T.Popup {
    id: root

    required property ChoiceModel choices
    property alias listName: list.objectName
    property bool closesOnPick: true
    readonly property int arrowHeight: Theme.gapSmall
    property rect room
    property bool below

    function nudge() {
        const corner = parent.mapToItem(null, 0, 0);
        const screen = Qt.size(parent.Window.width, parent.Window.height);
        width = Math.min(Math.round(screen.width * 0.85), Theme.readableWidth);
        const place = ViewUtils.nudgePopup(screen, Qt.rect(corner.x, corner.y, parent.width, parent.height), width, arrowHeight);
        below = place.y > corner.y;
        room = Qt.rect(place.x - corner.x, place.y - corner.y, place.width, place.height - (below ? Theme.gapSmall : 0));
    }

    function showWanted() {
        if (opened)
            list.positionViewAtIndex(choices.centerOnNumber(numberInput.text), ListView.Center);
    }

    // Brings in the next stretch of a long range when the rep has scrolled to the end of this one.
    function slide() {
        if (!opened || list.count === 0 || list.atYBeginning === list.atYEnd)
            return;
        const atEnd = list.atYEnd;
        const edge = atEnd ? list.count - 1 : 0;
        const row = choices.centerOn(edge);
        if (row !== edge)
            list.positionViewAtIndex(row, atEnd ? ListView.End : ListView.Beginning);
    }

    x: room.x
    y: below ? room.y : room.y + room.height - height
    height: Math.min(room.height, Math.max(list.contentHeight, Theme.controlHeight) + list.y + 2 * verticalPadding)
    verticalPadding: Theme.gapSmall
    modal: true
    focus: true
    onAboutToShow: nudge()
    onOpened: showWanted()
    onClosed: numberInput.clear()

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface

        Rectangle {
            x: Math.max(Theme.gap, Math.min(root.parent.width / 2 - root.x, root.width - 2 * Theme.gap)) - width / 2
            y: (root.below ? 0 : root.height) - height / 2
            width: root.arrowHeight * Math.SQRT2
            height: width
            rotation: 45
            color: Theme.surface
        }
    }

    SearchField {
        id: numberInput

        objectName: "numberInput"
        x: Theme.gapSmall
        width: root.availableWidth - 2 * x
        visible: root.choices?.hugeRange ?? false
        placeholderText: "Go to number"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onTextChanged: root.showWanted()
    }

    ListView {
        id: list

        anchors.fill: parent
        anchors.topMargin: root.choices?.hugeRange ? numberInput.height + Theme.gapSmall : 0
        objectName: "spinnerList"
        model: root.choices
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: "Choices"
        onHeightChanged: root.showWanted()
        onAtYBeginningChanged: scrolled.restart()
        onAtYEndChanged: scrolled.restart()

        delegate: ChoiceRow {
            required property int index
            required property string label

            width: list.width
            text: label
            selected: index === root.choices?.currentRow
            onClicked: {
                // A pick may bring other choices, which ends this row.
                const callout = root;
                callout.choices.pick(index);
                if (callout.closesOnPick)
                    callout.close();
            }
        }

        QuietText {
            anchors.centerIn: parent
            visible: list.count === 0
            text: "Nothing to choose from"
        }

        Timer {
            id: scrolled

            interval: 0
            onTriggered: root.slide()
        }

        // The button moves when the device is turned or the keyboard goes, and says nothing of it.
        Connections {
            function onAfterAnimating() {
                root.nudge();
            }

            target: root.visible ? list.Window.window : null
        }
    }

    // It stands for all the choices, of which the list may hold only a stretch.
    ScrollMark {
        function rowAt(share) {
            return root.choices.centerOnShare(share);
        }

        anchors.top: list.top
        anchors.right: list.right
        anchors.bottom: list.bottom
        size: list.count > 0 && root.choices ? list.visibleArea.heightRatio * root.choices.windowSize : 1
        position: root.choices ? root.choices.windowStart + list.visibleArea.yPosition * root.choices.windowSize : 0
        view: list
    }
}
