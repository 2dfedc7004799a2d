import Dravlin.Views

AuditQuestionsFrame {
}
