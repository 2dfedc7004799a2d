import QtQuick
import Dravlin.Views

StockListFrame {
    required property PickListMediator mediator

    title: "Pick List"
    rows: mediator.items
    emptyTitle: "Nothing to pick"
}
