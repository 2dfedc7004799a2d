#pragma once

#include "views/forms/mediators/ItemFormMediator.h"

/// An audit's items, each marked once its questions are answered. Choosing one starts a pass over its questions.
class AuditListMediator : public ItemFormMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    void choose(int row) override;
    /// Straight to the planogram: each pass has left a question screen and a list beneath this one.
    void onHomeButton_clickHandler() override;

protected:
    AuditListMediator(FormContext& context, const QString& questionsTitle)
        : ItemFormMediator(context), _questionsTitle(questionsTitle) {}

    void setViewOnce() override;
    ListRow describe(int row) const override;

private:
    const QString _questionsTitle;
};

/// Can be accepted once every item is answered.
class UpcPart1Mediator : public AuditListMediator {
public:
    explicit UpcPart1Mediator(FormContext& context);

    bool canAccept() const override;
};

/// Can be accepted once any item is answered.
class EdfPart1Mediator : public AuditListMediator {
public:
    explicit EdfPart1Mediator(FormContext& context);

    bool canAccept() const override;
};
