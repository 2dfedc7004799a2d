#pragma once

#include "vos/Forward.h"
#include "vos/Keys.h"

#include <optional>

class AnswersDatabase;
class FormItemsDatabase;
class FormsDatabase;
struct FormItemTO;

/// Carries the work on a form between its objects and its rows, with a few queries however many items it has.
/// Each operation says whether it succeeded. Where nothing is stored, the objects stay as they are.
class FormStore {
public:
    FormStore(FormsDatabase& forms, FormItemsDatabase& formItems, AnswersDatabase& answers)
        : _forms(forms), _formItems(formItems), _answers(answers) {}

    /// None while the form belongs to no visit.
    static std::optional<PlanogramKey> keyOf(const FormVO& form);

    /// The form's flags, and its items' counts or answer sets.
    [[nodiscard]] bool restore(FormVO& form);
    /// The sets of the passes over this one listing of the item, where the form lists it more than once.
    [[nodiscard]] bool restoreAnswerSets(const FormVO& form, FormItemVO& item);

    // Each may take several statements, which the caller's transaction makes one write.
    [[nodiscard]] bool saveFlags(const FormVO& form);
    [[nodiscard]] bool saveCounts(const FormVO& form);
    /// The count of one item, and of its twins where the form lists it more than once.
    [[nodiscard]] bool saveCount(const FormVO& form, const FormItemVO& item);
    /// Stored with the item's listing, so that its other listings keep their own passes. Fails for an item that the
    /// form does not list.
    [[nodiscard]] bool saveAnswerSet(const FormVO& form, const FormItemVO& item, const AnswerSetVO& set);

private:
    bool _restoreFlags(const PlanogramKey& key, FormVO& form);
    bool _restoreCounts(const PlanogramKey& key, const FormVO& form);
    /// Leaves a confirmed audit open again where its lines no longer hold what confirming it asked for.
    bool _restoreAudit(const PlanogramKey& key, FormVO& form);
    /// Writes the counts of these items of the form over their stored rows.
    bool _saveCounts(const PlanogramKey& key, const FormVO& form, const QList<FormItemPtr>& items,
                     const QList<FormItemTO>& stored);

    FormsDatabase& _forms;
    FormItemsDatabase& _formItems;
    AnswersDatabase& _answers;
};
