pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Dravlin.Views

FullOverlay {
    id: root

    required property var paths
    required property string folder

    heading: "Camera Roll"
    color: Theme.surface

    GridView {
        id: grid

        objectName: "cameraRoll"
        anchors.fill: parent
        cellWidth: Math.max(Theme.tapSize, Math.floor(width / Math.max(3, Math.floor(width / 150))))
        cellHeight: cellWidth
        model: root.paths
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: root.heading

        T.ScrollIndicator.vertical: ScrollMark {
        }

        delegate: ComplexIconRenderer {
            required property string modelData

            objectName: "cameraRollPicture"
            padding: 1
            path: modelData
            text: path.slice(path.lastIndexOf("/") + 1)
            iconWidth: grid.cellWidth - 2 * padding
            iconScaleMode: PictureView.Zoom
            onClicked: root.sheet.choose(path)
        }
    }

    Notice {
        anchors.fill: parent
        visible: grid.count === 0
        iconName: "photo_library"
        title: "No pictures"
        text: "Pictures that you put into " + root.folder + " appear here."
    }
}
