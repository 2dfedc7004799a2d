-- Whether a form is confirmed, skipped or sent.
CREATE TABLE IF NOT EXISTS forms (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    retailerId INTEGER NOT NULL,
    divisionId INTEGER NOT NULL,
    storeId INTEGER NOT NULL,
    projectId INTEGER NOT NULL,
    orderControlId INTEGER NOT NULL,
    planoId INTEGER NOT NULL,
    type TEXT NOT NULL,
    complete BOOLEAN,
    submitted BOOLEAN,
    skipData TEXT,
    createdAt DATE NOT NULL,
    updatedAt DATE NOT NULL
);
