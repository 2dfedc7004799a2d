-- Every code that a planogram's scan form accepted.
CREATE TABLE IF NOT EXISTS scans (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    retailerId INTEGER NOT NULL,
    divisionId INTEGER NOT NULL,
    storeId INTEGER NOT NULL,
    projectId INTEGER NOT NULL,
    orderControlId INTEGER NOT NULL,
    planoId INTEGER NOT NULL,
    scan TEXT NOT NULL,
    createdAt DATE NOT NULL,
    updatedAt DATE NOT NULL
);
