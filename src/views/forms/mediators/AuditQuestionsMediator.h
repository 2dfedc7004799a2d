#pragma once

#include "views/questions/mediators/QuestionsMediatorBase.h"

class SelectedFormModel;

/// One pass over an audit's questions for the selected item. Nothing is stored until it ends.
class AuditQuestionsMediator : public QuestionsMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString itemName READ itemName CONSTANT)
public:
    QString itemName() const;

protected:
    AuditQuestionsMediator(MediatorContext& context, const QuestionContext& questions, SelectedFormModel& formModel,
                           const QString& listTitle, QuestionsAndAnswersUtil::Options options);

    [[nodiscard]] bool complete() override;

private:
    [[nodiscard]] bool _storePass();

    DatabaseConnection& _connection;
    SelectedFormModel& _formModel;
    const QString _listTitle;
};

/// Every pass edits the item's one set of answers.
class UpcPart2Mediator : public AuditQuestionsMediator {
public:
    UpcPart2Mediator(MediatorContext& context, const QuestionContext& questions, SelectedFormModel& formModel);
};

/// Every pass adds a set of answers to the item's.
class EdfPart2Mediator : public AuditQuestionsMediator {
public:
    EdfPart2Mediator(MediatorContext& context, const QuestionContext& questions, SelectedFormModel& formModel);
};
