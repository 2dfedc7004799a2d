/*
 * Handles the manager's entries: binds them to their holder, offers choices, checks them and packs
 * them for storing. A derived class first calls showEntries(), later puts managerChecks() through
 * passes(), stores what managerSignoff() returns and reports the outcome to finishIf(). Once that
 * outcome is a success, passes() refuses, so a finished form is not stored twice.
 */
#include "views/workorders/mediators/SignoffFormMediator.h"

#include "models/SelectedPlanogramModel.h"
#include "utils/SaveImageUtil.h"
#include "vos/ViewTitles.h"

void SignoffFormMediator::editSignature() {
    stateModel.moveToView(ViewTitles::ENTER_SIGNATURE_VIEW,
                          EnterSignatureData{propertyOf(_entries, &SignoffEntries::signature)});
}

void SignoffFormMediator::showEntries(SignoffEntriesPtr& holder, const QList<LabelValueVO>& titles) {
    // From here on the holder and _entries share one object. What is entered is thus kept by the
    // holder, and is found again when the same holder is shown later.
    if (!holder)
        holder = _entries;
    _entries = holder;
    _titlesOffered = !titles.isEmpty();
    offer(_titleChoices, titles, &SignoffEntries::selectedManagerTitle);
}

void SignoffFormMediator::offer(ChoiceModel* model, const QList<LabelValueVO>& choices,
                                std::optional<LabelValueVO> SignoffEntries::*entry) {
    model->setChoices(choices);
    // An entry that is not among the choices gives the index -1.
    if (const std::optional<LabelValueVO>& held = entries().*entry)
        model->setCurrent(int(choices.indexOf(*held)));
    // The handler keeps its own copy of the choices, so the place is looked up in the list it was
    // offered with. Every call adds a handler, so offer a model once.
    connect(model, &ChoiceModel::picked, this, [this, choices, entry](int place) {
        entries().*entry = choices.at(place);
        emit changed();
    });
}

QList<SignoffFormMediator::Check> SignoffFormMediator::managerChecks(const QList<Check>& further) const {
    // A title that the portal does not offer goes up as the empty text.
    const bool hasTitle = !_titlesOffered || _entries->selectedManagerTitle.has_value();
    // The order here is the order of the lines in the error text: name, title, further fields,
    // signature.
    QList<Check> checks{{"name", !_entries->managerName.isEmpty(), "Must enter the manager's name."},
                        {"title", hasTitle, "Must select the manager's title."}};
    return checks << further << Check{"signature", !_entries->signature.isNull(), "Must add a signature."};
}

bool SignoffFormMediator::passes(const QList<Check>& checks) {
    if (_finished)
        return false;

    // All checks are gone through instead of stopping at the first, so a missing name and a
    // missing signature give two lines.
    QStringList lines;
    for (const Check& check : checks) {
        if (!check.passes) {
            lines << check.message;
            _marks.insert(check.field, check.message);
        }
    }
    if (lines.isEmpty())
        _marks.clear();
    _errorText = lines.join('\n');
    emit changed();
    return lines.isEmpty();
}

ManagerSignoff SignoffFormMediator::managerSignoff() const {
    return {.name = _entries->managerName,
            .title = _entries->selectedManagerTitle.value_or(LabelValueVO()),
            .repComments = _entries->repComments,
            .managerComments = _entries->managerComments,
            .signature = SaveImageUtil::encode(_entries->signature),
            .latitude = stateModel.latitude(),
            .longitude = stateModel.longitude()};
}

bool SignoffFormMediator::finishIf(bool stored) {
    // A failure leaves the form unfinished, so that it can be tried again.
    _finished = stored;
    _errorText = stored ? QString() : NOT_STORED_ERROR;
    emit changed();
    return stored;
}

void SignoffFormMediator::_edit(QString SignoffEntries::*entry, const QString& prompt) {
    stateModel.moveToView(ViewTitles::ENTER_TEXT_VIEW, EnterTextData{propertyOf(_entries, entry), prompt});
}
