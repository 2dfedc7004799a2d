CREATE INDEX IF NOT EXISTS formitems_by_key
    ON formitems (retailerId, divisionId, storeId, projectId, orderControlId, planoId, type, itemControlId);
