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
    int questionId = 0;
    std::optional<QString> label;

    // Empty unless the answer belongs to an audit.
    QString formType;
    QString upc;
    QString session;

    DRAVLIN_FIELDS(AnswerTO, id, retailerId, divisionId, storeId, projectId, orderControlId, planoId, questionId, label,
                   formType, upc, session, createdAt, updatedAt)
};
