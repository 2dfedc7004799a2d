import Dravlin.Views

// The question screen of both audits. It names the item, which a barcode may have opened unseen.
QuestionsFrame {
    required property AuditQuestionsMediator mediator

    builder: mediator.builder
    subject: mediator.itemName
}
