-- The count entered for an item of a form.
CREATE TABLE IF NOT EXISTS formitems (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    retailerId INTEGER NOT NULL,
    divisionId INTEGER NOT NULL,
    storeId INTEGER NOT NULL,
    projectId INTEGER NOT NULL,
    orderControlId INTEGER NOT NULL,
    planoId INTEGER NOT NULL,
    itemControlId INTEGER NOT NULL,
    type TEXT NOT NULL,
    count INTEGER NOT NULL,
    createdAt DATE NOT NULL,
    updatedAt DATE NOT NULL
);
