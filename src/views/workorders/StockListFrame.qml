import QtQuick
import Dravlin.Views

// What the pick list and the pack list share.
ScreenFrame {
    id: root

    property alias rows: list.rows
    property alias emptyTitle: list.emptyTitle

    scrolls: false

    tools: CaptionedButton {
        objectName: "barcodeButton"
        enabled: list.count > 0
        text: "Scan"
        iconName: "qr_code_scanner"
    }

    actions: PrimaryButton {
        objectName: "acceptButton"
        text: "Accept"
        onClicked: root.host.homeClicked()
    }

    ItemList {
        id: list

        emptyIcon: "shopping_cart"
        emptyText: "This visit has no items."
    }
}
