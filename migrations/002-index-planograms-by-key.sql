CREATE INDEX IF NOT EXISTS planograms_by_key
    ON planograms (retailerId, divisionId, storeId, projectId, orderControlId, planoId);
