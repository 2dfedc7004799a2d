CREATE INDEX IF NOT EXISTS forms_by_key
    ON forms (retailerId, divisionId, storeId, projectId, orderControlId, planoId, type);
