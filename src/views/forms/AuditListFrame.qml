import Dravlin.Views

// The item list of both audits.
ItemFormFrame {
    required property AuditListMediator mediator

    title: "Select UPC"
    itemForm: mediator
}
