-- The minutes entered for each member of a visit's team.
CREATE TABLE IF NOT EXISTS teammembers (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    retailerId INTEGER NOT NULL,
    divisionId INTEGER NOT NULL,
    storeId INTEGER NOT NULL,
    projectId INTEGER NOT NULL,
    orderControlId INTEGER NOT NULL,
    repControlId INTEGER NOT NULL,
    providerId INTEGER,
    timeWorked INTEGER,
    createdAt DATE NOT NULL,
    updatedAt DATE NOT NULL
);
