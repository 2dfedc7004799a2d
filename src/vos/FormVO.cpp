#include "vos/FormVO.h"

#include "vos/AnswerVO.h"
#include "vos/FormItemVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"

#include <QLocale>

#include <algorithm>

namespace {

void addCommonKeys(RequestObject& request, const FormVO& form) {
    if (const PlanogramPtr planogram = form.planogram.lock())
        planogram->addKeysTo(request);
}

/// Items are numbered by their place in the form, so one that is left out leaves a gap.
void forEachItem(const FormVO& form, const std::function<void(const QString& i, const FormItemVO& item)>& visit) {
    for (qsizetype index = 0; index < form.formItems.size(); ++index)
        visit(QString::number(index + 1), *form.formItems[index]);
}

void addAuditKeys(RequestObject& request, const FormVO& form, const QString& formType) {
    addCommonKeys(request, form);
    request.set("form_type", formType);
    request.set("skip_inv", 0);
    request.set("question_count", int(form.questions.size()));
}

struct AuditAnswer {
    qsizetype position; ///< Of its question in the form, from 0.
    QString questionId;
    QString label;
};

/// Those of a set that holds any. `question_count` counts a question that asks nothing too, so its place goes up
/// unanswered, as the questions work order sends a question without an answer.
QList<AuditAnswer> answersOf(const AnswerSetVO& set, const FormVO& form) {
    QList<AuditAnswer> answers;
    bool answered = false;
    for (qsizetype j = 0; j < form.questions.size(); ++j) {
        const QuestionVO& question = *form.questions[j];
        const AnswerPtr answer = set.answers.value(j);
        if (answer || question.asksNothing())
            answers.append({j, QString::number(question.questionId),
                            answer ? answer->label.value_or("") : QString(QuestionVO::NOT_ANSWERED)});
        answered = answered || answer;
    }
    return answered ? answers : QList<AuditAnswer>();
}

/// These keys have no room for a second set, so an item's last set is the one that they carry.
void addItemAnswer(RequestObject& request, const QString& i, const AuditAnswer& answer) {
    request.set("question_id_no_" + QString::number(answer.position + 1), answer.questionId);
    request.set("answer_" + answer.questionId + '_' + i, answer.label);
}

/// The portal wants the 12-hour clock, without AM or PM.
QString scanTimeText(const QDateTime& time) {
    return QLocale::c().toString(time.toLocalTime(), "d-MMM-yyyy hh:mm:ss AP").section(' ', 0, 1);
}

} // namespace

int FormVO::blankCount() const {
    return type == INVENTORY_LABEL ? 0 : FormItemVO::NO_COUNT;
}

bool FormVO::auditAnswered() const {
    return type == MUPC_LABEL ? std::ranges::any_of(formItems, &FormItemVO::questionsComplete)
                              : std::ranges::all_of(formItems, &FormItemVO::questionsComplete);
}

RequestObject FormVO::toSendData(RequestObject request) const {
    const bool outOfStock = type == OUT_OF_STOCK_LABEL;
    const bool order = type == ORDERS_LABEL;

    addCommonKeys(request, *this);
    request.set(order ? "skip_order" : outOfStock ? "skip_oos" : "skip_returns", skipReason ? 1 : 0);
    request.set("othercomments", skipReason ? skipReason->data : "");
    request.set("recordcount", skipReason ? 0 : int(formItems.size()));
    if (skipReason)
        return request;

    qint64 pieces = 0;
    forEachItem(*this, [&](const QString& i, const FormItemVO& item) {
        if (item.count < 0)
            return;
        if (outOfStock)
            request.set("item_count_id" + i, item.itemControlId);
        request.set("item_control_id" + i, item.itemControlId);
        request.set((outOfStock ? "ch_" : "order_quantity") + i, item.count);
        pieces += item.count;
    });
    // Not a price, whatever the key says.
    if (order)
        request.set("PiecePrice", QString::number(pieces));
    return request;
}

RequestObject FormVO::toInventorySendData(RequestObject request) const {
    addCommonKeys(request, *this);
    // A skipped inventory goes as one of all zeros.
    request.set("skip_inv", 0);
    forEachItem(*this, [&](const QString& i, const FormItemVO& item) {
        if (item.count == FormItemVO::NO_COUNT)
            return;
        request.set("item_count_id" + i, item.itemControlId);
        request.set("item_control_id" + i, item.itemControlId);
        request.set("order_quantity" + i, item.count);
    });
    request.set("recordcount", int(formItems.size()));
    return request;
}

RequestObject FormVO::toUpcSendData(RequestObject request) const {
    addAuditKeys(request, *this, "uf");
    forEachItem(*this, [&](const QString& i, const FormItemVO& item) {
        for (const AnswerSetPtr& set : item.answerSets) {
            request.set("UPC_" + i, item.upc);
            for (const AuditAnswer& answer : answersOf(*set, *this))
                addItemAnswer(request, i, answer);
        }
    });
    request.set("recordcount", int(formItems.size()));
    return request;
}

RequestObject FormVO::toMupcSendData(RequestObject request) const {
    addAuditKeys(request, *this, "edf");
    int sets = 0;
    forEachItem(*this, [&](const QString& i, const FormItemVO& item) {
        for (const AnswerSetPtr& set : item.answerSets) {
            const QList<AuditAnswer> answers = answersOf(*set, *this);
            if (answers.isEmpty())
                continue;
            // Here a record is a set, not an item, and its questions count from 0.
            const QString k = QString::number(++sets);
            request.set("UPC_" + k, item.upc);
            for (const AuditAnswer& answer : answers) {
                const QString j = QString::number(answer.position);
                request.set("question_id_no_" + item.upc + '_' + j + '_' + k, answer.questionId);
                request.set("answer_" + item.upc + '_' + answer.questionId + '_' + k, answer.label);
                addItemAnswer(request, i, answer);
            }
        }
    });
    request.set("recordcount", sets);
    return request;
}

RequestObject FormVO::toScanSendData(RequestObject request, const QStringList& scans,
                                     const QList<QDateTime>& dates) const {
    addCommonKeys(request, *this);
    request.set("ScanRecordCount", int(scans.size()));
    for (qsizetype index = 0; index < scans.size(); ++index) {
        const QString n = QString::number(index + 1);
        request.set("storeScan" + n, scans[index]);
        request.set("storescandt" + n, scanTimeText(dates.value(index)));
    }
    return request;
}
