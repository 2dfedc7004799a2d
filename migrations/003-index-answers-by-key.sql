CREATE INDEX IF NOT EXISTS answers_by_key
    ON answers (retailerId, divisionId, storeId, projectId, orderControlId, planoId, formType, upc, session, questionId);
