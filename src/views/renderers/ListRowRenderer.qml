import QtQuick
import Dravlin.Views

// Draws a ListRow, as the delegate of a list or of a Repeater over a RowList.
TwinIconItemRenderer {
    required property int index
    // The row comes through the model's data: qmlformat 6.4 trips on marking the inherited `entry` required.
    required property var model

    rowIndex: index
    entry: model.entry

    objectName: entry.name || (entry.separator ? "separator" : "row")
    enabled: entry.enabled
    label: entry.label
    lead: entry.lead
    message: entry.message
    value: entry.value
    iconName: entry.icon
    iconAction: entry.iconAction
    decoratorName: entry.decorator
    decoratorAction: entry.decoratorAction
    status: entry.status
    ownWords: entry.ownWords
    backgroundColor: entry.separator ? Theme.background : entry.background
    verticalPadding: entry.separator ? Theme.gapSmall : 13
}
