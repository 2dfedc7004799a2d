#pragma once

#include "views/components/ChoiceModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "vos/SignoffEntries.h"

#include <QVariantMap>

struct ManagerSignoff;

/// The store manager's part of a signoff, be it of one planogram or of many. Behind `SignoffForm`.
class SignoffFormMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString managerName READ managerName NOTIFY changed)
    Q_PROPERTY(QString managerTitle READ managerTitle NOTIFY changed)
    Q_PROPERTY(ChoiceModel* managerTitles MEMBER _titleChoices CONSTANT)
    /// Without titles on offer none is asked for.
    Q_PROPERTY(bool titlesOffered MEMBER _titlesOffered NOTIFY changed)
    Q_PROPERTY(QString managerComments READ managerComments NOTIFY changed)
    Q_PROPERTY(QString repComments READ repComments NOTIFY changed)
    Q_PROPERTY(QImage signature READ signature NOTIFY changed)
    /// What is wrong with each field that has failed its check, by the field's name.
    Q_PROPERTY(QVariantMap marks MEMBER _marks NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
    /// Stored, and on the way to the next screen.
    Q_PROPERTY(bool finished MEMBER _finished NOTIFY changed)
public:
    static constexpr QLatin1StringView NOT_STORED_ERROR{
        "The signoff could not be stored on this device. Nothing has been signed. Please try again."};

    using ViewMediatorBase::ViewMediatorBase;

    QString managerName() const { return _entries->managerName; }
    QString managerTitle() const { return _entries->selectedManagerTitle.value_or(LabelValueVO()).label; }
    QString managerComments() const { return _entries->managerComments; }
    QString repComments() const { return _entries->repComments; }
    QImage signature() const { return _entries->signature; }

    Q_INVOKABLE void editManagerName(const QString& prompt) { _edit(&SignoffEntries::managerName, prompt); }
    Q_INVOKABLE void editManagerComments(const QString& prompt) { _edit(&SignoffEntries::managerComments, prompt); }
    Q_INVOKABLE void editRepComments(const QString& prompt) { _edit(&SignoffEntries::repComments, prompt); }
    Q_INVOKABLE void editSignature();
    Q_INVOKABLE virtual void complete() = 0;

protected:
    struct Check {
        QString field;
        bool passes;
        QString message;
    };

    /// Works on the entries that `holder` keeps, and gives it empty ones if it has none.
    void showEntries(SignoffEntriesPtr& holder, const QList<LabelValueVO>& titles);
    SignoffEntries& entries() const { return *_entries; }
    /// Has `model` offer the choices for one of the entries.
    void offer(ChoiceModel* model, const QList<LabelValueVO>& choices,
               std::optional<LabelValueVO> SignoffEntries::*entry);

    /// The manager's part, with the checks of any further fields where those fields stand.
    QList<Check> managerChecks(const QList<Check>& further = {}) const;
    /// Shows those that fail. Nothing passes once the form is finished.
    bool passes(const QList<Check>& checks);
    /// Only for entries that have passed their checks.
    ManagerSignoff managerSignoff() const;
    /// Finishes the form, or says that it could not be stored. Returns `stored`.
    bool finishIf(bool stored);

private:
    void _edit(QString SignoffEntries::*entry, const QString& prompt);

    SignoffEntriesPtr _entries = std::make_shared<SignoffEntries>();
    ChoiceModel* _titleChoices = new ChoiceModel(this);
    QVariantMap _marks;
    bool _titlesOffered = false;
    QString _errorText;
    bool _finished = false;
};
