import Dravlin.Views

AuditListFrame {
}
