CREATE INDEX IF NOT EXISTS teammembers_by_key
    ON teammembers (retailerId, divisionId, storeId, projectId, orderControlId, repControlId, providerId);
