CREATE INDEX IF NOT EXISTS scans_by_key
    ON scans (retailerId, divisionId, storeId, projectId, orderControlId, planoId, scan);
