import QtQuick
import QtQuick.Layouts
import Dravlin.Views

// A form's items, under the message of a barcode that chose none of them.
FormFrame {
    id: root

    required property ItemFormMediator itemForm
    readonly property bool itemChosen: list.selectedIndex >= 0
    readonly property bool hasItems: list.count > 0

    form: itemForm

    Banner {
        objectName: "errorContainer"
        Layout.margins: Theme.gapSmall
        text: root.itemForm.message
        textName: "errorText"
        closable: true
        onCloseClicked: root.itemForm.closeMessage()
    }

    ItemList {
        id: list

        visible: root.hasItems
        rows: root.itemForm.rows
        onRowClick: index => root.itemForm.choose(index)
    }

    Notice {
        visible: !root.hasItems
        iconName: "inbox"
        tone: Theme.quiet
        title: "Nothing to fill in"
        text: "This form has no items."
        textName: "missingFormItems"
    }
}
