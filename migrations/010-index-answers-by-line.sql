CREATE INDEX IF NOT EXISTS answers_by_line
    ON answers (retailerId, divisionId, storeId, projectId, orderControlId, planoId, formType, itemControlId, listing, session, questionId);
