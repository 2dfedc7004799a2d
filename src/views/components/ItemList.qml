pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dravlin.Views

// The rows of a RowList. Only those in view exist, and the selected one is kept in view.
ListView {
    id: root

    required property RowModel rows
    // Shown in place of the rows while there are none.
    property string emptyTitle
    property string emptyText
    property string emptyIcon: "inbox"
    // While the rows are on their way: the notice turns a spinner.
    property bool emptyBusy
    property real iconSize: DeviceScreen.units(ImagesUtil.getSizeBySize(DeviceScreen.runtimeDPI))
    readonly property int selectedIndex: rows.selectedIndex

    signal rowClick(int index)
    signal iconClick(twinIconItemRendererEvent event)
    signal decoratorClick(twinIconItemRendererEvent event)

    function revealSelected() {
        if (selectedIndex >= 0)
            positionViewAtIndex(selectedIndex, ListView.Contain);
    }

    objectName: "list"
    implicitHeight: Math.max(Theme.controlHeight, empty.visible ? empty.implicitHeight : 0)
    Layout.fillWidth: true
    Layout.fillHeight: true
    model: rows
    currentIndex: -1
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List
    onSelectedIndexChanged: revealSelected()
    onHeightChanged: revealSelected()

    T.ScrollIndicator.vertical: ScrollMark {
    }

    delegate: ListRowRenderer {
        width: root.width
        iconSize: root.iconSize
        selected: index === root.selectedIndex
        onClicked: root.rowClick(index)
        onIconClick: event => root.iconClick(event)
        onDecoratorClick: event => root.decoratorClick(event)
    }

    Notice {
        id: empty

        objectName: "emptyNotice"
        parent: root
        anchors.fill: parent
        visible: root.count === 0 && (root.emptyTitle !== "" || root.emptyText !== "")
        iconName: root.emptyIcon
        busy: root.emptyBusy
        tone: Theme.quiet
        title: root.emptyTitle
        text: root.emptyText
        ownWords: true
    }
}
