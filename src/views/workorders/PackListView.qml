import QtQuick
import Dravlin.Views

StockListFrame {
    id: root

    required property PackListMediator mediator

    title: "Pack List"
    rows: mediator.items
    emptyTitle: "Nothing to pack"

    panel: FieldRow {
        objectName: "detailsContainer"
        visible: root.rows.selectedIndex >= 0

        ChoiceButton {
            objectName: "calloutButton"
            choices: root.mediator.quantities
            prompt: "Select quantity"
        }
    }
}
