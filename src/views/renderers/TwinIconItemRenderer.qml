import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A row: an icon, a one-line label over a lead, a wrapping message and a value, and a decorator.
Pressable {
    id: root

    property string label
    property string lead
    property string message
    property string value
    property alias labelName: labelDisplay.objectName
    property alias messageName: messageDisplay.objectName
    // Names in ImagesUtil. Any other picture goes into `iconSource` or `decoratorSource`.
    property string iconName
    property string decoratorName
    property url iconSource: ImagesUtil.getImageByNameAndSize(iconName, DeviceScreen.runtimeDPI)
    property url decoratorSource: ImagesUtil.getImageByNameAndSize(decoratorName, DeviceScreen.runtimeDPI)
    // What a screen reader calls the picture's own action. A picture without one is just part of the row.
    property alias iconAction: icon.action
    property alias decoratorAction: decorator.action
    // What the decorator says, for those who cannot see it.
    property string status
    property real iconSize: decoratorSize
    property real decoratorSize: DeviceScreen.units(ImagesUtil.getSizeBySize(DeviceScreen.runtimeDPI))
    property bool selected
    property color backgroundColor: "transparent"
    property bool lined: true
    // A tile that stands apart from its neighbours, and needs no line.
    property bool rounded
    readonly property bool dark: backgroundColor.a > 0 && backgroundColor.hslLightness < 0.5

    // Where the row stands in its list and what it shows there, which its events carry. A row outside a list has
    // no place and shows what it is given.
    property int rowIndex: -1
    property listRow entry

    // Most rows show the portal's words, and the others say so.
    property bool ownWords
    readonly property string shownLabel: ownWords ? label : PortalText.show(label)
    readonly property string shownLead: ownWords ? lead : PortalText.show(lead)
    readonly property string shownMessage: ownWords ? message : PortalText.show(message)
    readonly property string shownValue: ownWords ? value : PortalText.show(value)

    signal iconClick(twinIconItemRendererEvent event)
    signal decoratorClick(twinIconItemRendererEvent event)

    // Only makes the events that the row raises.
    property twinIconItemRendererEvent events

    Layout.fillWidth: true
    implicitHeight: Math.max(icon.height, decorator.height, texts.implicitHeight) + topPadding + bottomPadding
    verticalPadding: 13
    leftPadding: icon.visible ? icon.x + icon.width + Theme.gapSmall : Theme.gap
    rightPadding: Theme.gap + (decorator.visible ? decorator.width + Theme.gapMedium : 0)
    text: shownLabel
    Accessible.role: Accessible.ListItem
    Accessible.description: (shownLead ? shownLead + "\n" : "") + shownMessage + (shownValue ? "\n" + shownValue : "") + (status ? "\n" + status : "")
    Accessible.selected: selected

    background: RowBackground {
        down: root.down || root.visualFocus
        selected: root.selected
        ownColor: root.backgroundColor
        lined: root.lined && !root.rounded
        radius: root.rounded ? Theme.radius : 0
    }

    RowImage {
        id: icon

        objectName: "iconDisplay"
        buttonName: "iconButton"
        x: Theme.gapMedium
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSize
        height: width
        source: root.iconSource
        onClicked: root.iconClick(root.events.iconClickAt(root.rowIndex, root.entry))
    }

    Column {
        id: texts

        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: root.availableWidth
        spacing: 3

        StrongText {
            id: labelDisplay

            objectName: "labelDisplay"
            width: parent.width
            visible: text !== ""
            text: root.shownLabel
            color: root.dark ? Theme.textOnDark : Theme.ink
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        QuietText {
            objectName: "leadDisplay"
            width: parent.width
            visible: text !== ""
            text: root.shownLead
            // The row's description holds the whole of it.
            foldedLines: 2
            tapUnfolds: false
            color: root.dark ? Theme.textOnDark : Theme.quiet
            Accessible.ignored: true
        }

        QuietText {
            id: messageDisplay

            objectName: "messageDisplay"
            width: parent.width
            visible: text !== ""
            text: root.shownMessage
            // The row's description holds the whole of it.
            foldedLines: 4
            tapUnfolds: false
            color: root.dark ? Theme.textOnDark : Theme.quiet
            Accessible.ignored: true
        }

        StrongText {
            objectName: "valueDisplay"
            width: parent.width
            visible: text !== ""
            text: root.shownValue
            color: root.dark ? Theme.textOnDark : Theme.brand
            Accessible.ignored: true
        }
    }

    RowImage {
        id: decorator

        objectName: "decoratorDisplay"
        buttonName: "decoratorButton"
        x: root.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: root.decoratorSize
        height: width
        source: root.decoratorSource
        onClicked: root.decoratorClick(root.events.decoratorClickAt(root.rowIndex, root.entry))
    }
}
