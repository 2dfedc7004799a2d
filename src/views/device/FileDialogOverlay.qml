pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dravlin.Views

// Qt's own dialogs overlap their texts in a window as narrow as a phone, and cannot choose the folder they show.
FullOverlay {
    id: root

    // The caption of the button that chooses the folder itself. Without one, a file is to be chosen.
    property string acceptLabel
    required property string emptyText
    readonly property FolderSheet browser: sheet as FolderSheet

    color: Theme.surface

    RowLayout {
        id: place

        x: Theme.gapTiny
        width: parent.width - x - Theme.gap
        height: Theme.controlHeight + Theme.gapSmall
        spacing: Theme.gapTiny

        IconButton {
            objectName: "parentFolderButton"
            enabled: !root.browser.atRoot
            text: "Parent folder"
            iconName: "arrow_upward"
            onClicked: root.browser.pick("../")
        }

        StrongText {
            objectName: "folderLabel"
            text: root.browser.folder
            wrapMode: Text.NoWrap
            elide: Text.ElideLeft
        }
    }

    Divider {
        anchors.bottom: place.bottom
        width: parent.width
    }

    ListView {
        id: list

        objectName: "fileList"
        anchors.top: place.bottom
        anchors.bottom: footer.top
        width: parent.width
        model: root.browser.entries
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: root.heading

        T.ScrollIndicator.vertical: ScrollMark {
        }

        delegate: Pressable {
            id: row

            required property string modelData
            readonly property bool isFolder: modelData.endsWith("/")

            width: list.width
            padding: Theme.gap
            leftPadding: Theme.gap + Theme.iconSize + Theme.gapMedium
            text: isFolder ? modelData.slice(0, -1) : modelData
            Accessible.role: Accessible.ListItem
            onClicked: root.browser.pick(modelData)

            background: RowBackground {
                down: row.down
                selected: row.visualFocus
            }

            contentItem: BodyText {
                text: row.text
                Accessible.ignored: true
            }

            Icon {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: row.isFolder ? "folder" : "image"
                color: Theme.quiet
            }
        }
    }

    QuietText {
        anchors.centerIn: list
        visible: list.count === 0
        text: root.emptyText
    }

    ScreenFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width

        actions: PrimaryButton {
            objectName: "chooseFolderButton"
            visible: text !== ""
            text: root.acceptLabel
            onClicked: root.sheet.choose(root.browser.folder)
        }
    }
}
