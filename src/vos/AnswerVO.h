#pragma once

#include "vos/Fields.h"
#include "vos/Forward.h"
#include "vos/Keys.h"

#include <optional>

/// A possible answer to a question, or the one given.
struct AnswerVO {
    std::weak_ptr<QuestionVO> question;
    std::optional<QString> label; ///< What is shown and sent. For a photo question, the photo's path.
    int signOffHours = 0;         ///< A driver question's bound on the minutes at signoff; 0 is none.
    QString id;                   ///< The portal's.
    int gotoQuestionId = 0;
    std::weak_ptr<QuestionVO> gotoQuestion; ///< The question that follows, once the walk has looked it up.

    DRAVLIN_FIELDS(AnswerVO, question, label, signOffHours, id, gotoQuestionId, gotoQuestion)
};

/// One pass over an audit's questions for one item.
struct AnswerSetVO {
    QList<AnswerPtr> answers; ///< A slot for each of the form's questions, in their order.
    QString session;          ///< When the pass began, in milliseconds.
};

/// A row of the answers table.
struct AnswerTO : PlanogramKey, RowStamp {
    /// The listing of a planogram's own answer, and of an audit's stored before the listings of an item were told
    /// apart, which goes by its UPC alone.
    static constexpr int NO_LISTING = -1;

    int questionId = 0;
    std::optional<QString> label;

    // Empty unless the answer belongs to an audit.
    QString formType;
    QString upc; ///< As the item had it when the pass was stored.
    QString session;

    // Which of the audit's lines the pass was over: a form may list an item more than once.
    int itemControlId = 0;
    int listing = NO_LISTING; ///< Among the form's listings of the item, from 0.

    /// The portal's id of the answer chosen, which goes up with its label. Absent in a row of an earlier build.
    std::optional<QString> answerId;

    DRAVLIN_FIELDS(AnswerTO, id, retailerId, divisionId, storeId, projectId, orderControlId, planoId, questionId, label,
                   formType, upc, session, itemControlId, listing, answerId, createdAt, updatedAt)
};
