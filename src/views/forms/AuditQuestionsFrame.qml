import QtQuick
import Dravlin.Views

// The question screen of both audits. It names the item, which a barcode may have opened unseen.
QuestionsFrame {
    id: root

    required property AuditQuestionsMediator mediator

    builder: mediator.builder

    panel: StrongText {
        objectName: "itemLabel"
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        text: root.mediator.itemName
    }
}
