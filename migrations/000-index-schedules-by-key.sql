CREATE INDEX IF NOT EXISTS schedules_by_key
    ON schedules (retailerId, divisionId, storeId, projectId, orderControlId);
