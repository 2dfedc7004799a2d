#include "models/planogram/FormStore.h"

#include "services/local/AnswersDatabase.h"
#include "services/local/FormItemsDatabase.h"
#include "services/local/FormsDatabase.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"

#include <algorithm>

namespace {

/// A form may list an item more than once. Its rows then stand in the order of its places in the list.
QHash<int, QList<FormItemTO>> rowsByItem(const QList<FormItemTO>& rows) {
    QHash<int, QList<FormItemTO>> byItem;
    for (const FormItemTO& row : rows)
        byItem[row.itemControlId] << row;
    return byItem;
}

/// Where an item stands on an audit, which may list it more than once: each listing is audited on its own.
struct Line {
    int listing = 0;        ///< Among the form's listings of the item, from 0.
    bool firstOfUpc = true; ///< Passes stored by the UPC alone, before listings were told apart, are this line's.
};

QList<Line> linesOf(const FormVO& form) {
    QList<Line> lines;
    QHash<int, int> listings;
    QSet<QString> upcs;
    for (const FormItemPtr& item : form.formItems) {
        lines << Line{listings[item->itemControlId]++, !upcs.contains(item->upc)};
        upcs << item->upc;
    }
    return lines;
}

/// None for an item that the form does not list.
std::optional<Line> lineOf(const FormVO& form, const FormItemVO& item) {
    const auto place =
        std::ranges::find_if(form.formItems, [&](const FormItemPtr& each) { return each.get() == &item; });
    return place == form.formItems.end() ? std::nullopt
                                         : std::optional(linesOf(form).at(place - form.formItems.begin()));
}

/// What the rows of a pass over the line have in common.
AnswerTO lineRow(const PlanogramKey& key, const FormVO& form, const FormItemVO& item, const Line& line) {
    AnswerTO row{key, {}, 0, {}, form.type, item.upc};
    row.itemControlId = item.itemControlId;
    row.listing = line.listing;
    return row;
}

/// Whether the set holds an answer to each question that asks one. The others leave their slots empty.
bool isFinished(const FormVO& form, const AnswerSetVO& set) {
    for (qsizetype slot = 0; slot < set.answers.size(); ++slot) {
        if (!set.answers[slot] && !form.questions[slot]->asksNothing())
            return false;
    }
    return true;
}

/// Gives an item the sets that its rows make up, the first stored first.
void setAnswerSets(const FormVO& form, FormItemVO& item, const QList<AnswerTO>& rows) {
    QStringList sessions;
    QHash<QString, QHash<int, QString>> labels;
    for (const AnswerTO& row : rows) {
        if (!labels.contains(row.session))
            sessions << row.session;
        labels[row.session].insert(row.questionId, row.label.value_or(""));
    }
    if (sessions.isEmpty())
        return;

    item.answerSets.clear();
    for (const QString& session : std::as_const(sessions)) {
        const QHash<int, QString> given = labels.value(session);
        AnswerSetVO set{.session = session};
        for (const QuestionPtr& question : form.questions) {
            const auto label = given.find(question->questionId);
            set.answers << (label == given.end() ? nullptr : std::make_shared<AnswerVO>(AnswerVO{question, *label}));
        }
        item.answerSets << std::make_shared<AnswerSetVO>(std::move(set));
    }
    item.questionsComplete = isFinished(form, *item.answerSets.constFirst());
}

} // namespace

std::optional<PlanogramKey> FormStore::keyOf(const FormVO& form) {
    const PlanogramPtr planogram = form.planogram.lock();
    return planogram ? planogram->planogramKey() : std::nullopt;
}

bool FormStore::restore(FormVO& form) {
    const auto key = keyOf(form);
    return key && _restoreFlags(*key, form) &&
           (form.isAudit() ? _restoreAudit(*key, form) : _restoreCounts(*key, form));
}

bool FormStore::restoreAnswerSets(const FormVO& form, FormItemVO& item) {
    const auto key = keyOf(form);
    const std::optional<Line> line = lineOf(form, item);
    if (!key || !line)
        return false;

    const AnswersDatabase::Rows rows = _answers.selectAllByLine(lineRow(*key, form, item, *line), line->firstOfUpc);
    if (rows.failed)
        return false;
    setAnswerSets(form, item, rows);
    return true;
}

bool FormStore::saveFlags(const FormVO& form) {
    const auto key = keyOf(form);
    if (!key)
        return false;
    FormTO row{*key, {}, form.type, form.complete, form.submitted, form.skipReason ? form.skipReason->data : QString()};
    return _forms.save(row);
}

bool FormStore::saveCounts(const FormVO& form) {
    const auto key = keyOf(form);
    if (!key)
        return false;
    if (form.isAudit())
        return true;

    const FormItemsDatabase::Rows stored = _formItems.selectAllByForm(*key, form.type);
    return !stored.failed && _saveCounts(*key, form, form.formItems, stored);
}

bool FormStore::saveCount(const FormVO& form, const FormItemVO& item) {
    const auto key = keyOf(form);
    if (!key)
        return false;
    if (form.isAudit())
        return true;

    QList<FormItemPtr> twins = form.formItems;
    twins.removeIf([&](const FormItemPtr& each) { return each->itemControlId != item.itemControlId; });
    const FormItemsDatabase::Rows stored = _formItems.selectAllByItem(*key, form.type, item.itemControlId);
    return !stored.failed && _saveCounts(*key, form, twins, stored);
}

bool FormStore::_saveCounts(const PlanogramKey& key, const FormVO& form, const QList<FormItemPtr>& items,
                            const QList<FormItemTO>& stored) {
    QHash<int, int> timesListed;
    for (const FormItemPtr& item : items)
        ++timesListed[item->itemControlId];

    auto earlier = rowsByItem(stored);
    QList<FormItemTO> rows;
    for (const FormItemPtr& item : items) {
        FormItemTO row{key, {}, item->itemControlId, form.type, item->count};
        if (QList<FormItemTO>& own = earlier[item->itemControlId]; !own.isEmpty())
            row.id = own.takeFirst().id;
        // An item without a count needs a row only to take back a stored one, or to hold its place among its twins.
        if (item->count != form.blankCount() || row.id != 0 || timesListed.value(item->itemControlId) > 1)
            rows << row;
    }
    return _formItems.replaceMultiple(rows);
}

bool FormStore::saveAnswerSet(const FormVO& form, const FormItemVO& item, const AnswerSetVO& set) {
    const auto key = keyOf(form);
    const std::optional<Line> line = lineOf(form, item);
    if (!key || !line)
        return false;

    AnswerTO pass = lineRow(*key, form, item, *line);
    pass.session = set.session;
    // A pass resumed from rows that go by the UPC alone writes over them, not beside them.
    if (line->firstOfUpc && !_answers.placeSession(pass))
        return false;
    for (qsizetype slot = 0; slot < set.answers.size(); ++slot) {
        const AnswerPtr& answer = set.answers[slot];
        if (!answer || !answer->label)
            continue;
        AnswerTO row = pass;
        row.questionId = form.questions[slot]->questionId;
        row.label = answer->label;
        if (!_answers.save(row))
            return false;
    }
    return true;
}

bool FormStore::_restoreFlags(const PlanogramKey& key, FormVO& form) {
    const FormsDatabase::Found row = _forms.selectByValues(key, form.type);
    if (row) {
        form.complete = row->complete;
        // What the portal has accepted stays sent, even if that could not be written down.
        form.submitted = form.submitted || row->submitted;
        // A skip whose reason the portal no longer offers is still a skip, and goes up as one.
        form.skipReason = LabelValueVO::keptByData(form.skipReportingReasons, row->skipData);
    }
    return !row.failed;
}

bool FormStore::_restoreCounts(const PlanogramKey& key, const FormVO& form) {
    const FormItemsDatabase::Rows rows = _formItems.selectAllByForm(key, form.type);
    auto byItem = rowsByItem(rows);
    for (const FormItemPtr& item : form.formItems) {
        const auto own = byItem.find(item->itemControlId);
        if (own != byItem.end() && !own->isEmpty() && !item->loaded)
            item->count = own->takeFirst().count;
    }
    return !rows.failed;
}

bool FormStore::_restoreAudit(const PlanogramKey& key, FormVO& form) {
    const AnswersDatabase::Rows rows = _answers.selectAllByForm(key, form.type);
    QHash<std::pair<int, int>, QList<AnswerTO>> byLine;
    QHash<QString, QList<AnswerTO>> byUpcAlone;
    for (const AnswerTO& row : rows) {
        if (row.listing == AnswerTO::NO_LISTING)
            byUpcAlone[row.upc] << row;
        else
            byLine[{row.itemControlId, row.listing}] << row;
    }

    const QList<Line> lines = linesOf(form);
    for (qsizetype place = 0; place < form.formItems.size(); ++place) {
        FormItemVO& item = *form.formItems[place];
        // With nothing to ask, no pass could ever complete the item.
        if (form.questions.isEmpty()) {
            item.questionsComplete = true;
        } else if (!item.loaded) {
            QList<AnswerTO> own = byLine.value({item.itemControlId, lines[place].listing});
            if (lines[place].firstOfUpc) {
                own << byUpcAlone.value(item.upc);
                std::ranges::sort(own, {}, &AnswerTO::id);
            }
            setAnswerSets(form, item, own);
        }
    }
    // New details can leave a confirmed audit with a line that no pass is over: an item listed anew, under another id
    // or added. Until that line is audited the form is open again, rather than sent without it. What went up stays.
    if (!rows.failed && form.complete && !form.skipReason && !form.submitted && !form.auditAnswered())
        form.complete = false;
    return !rows.failed;
}
