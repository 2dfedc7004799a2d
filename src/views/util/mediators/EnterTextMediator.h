#pragma once

#include "views/mediators/ViewMediatorBase.h"

/// Edits one text that another screen owns. Every way of leaving saves it.
class EnterTextMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(QString text MEMBER _text CONSTANT)
public:
    explicit EnterTextMediator(MediatorContext& context) : ViewMediatorBase(context) {}

    QString prompt() const { return viewData<EnterTextData>().prompt; }

    Q_INVOKABLE void edit(const QString& text) { _text = text; }
    Q_INVOKABLE void complete();
    void onHomeButton_clickHandler() override { complete(); }

protected:
    void setViewOnce() override;
    /// A screen that covers this one, such as the location warning, must not cost what was typed.
    void onRemove() override { _save(); }

private:
    void _save() const;

    QString _text;
};
