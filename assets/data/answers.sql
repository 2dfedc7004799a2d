-- The answers to a planogram's own questions and to its audits. The scripts in migrations/ add the columns that
-- tell an audit's lines apart, itemControlId and listing, and the portal's id of the answer chosen, answerId, as they
-- do to a database of an earlier build.
CREATE TABLE IF NOT EXISTS answers (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    retailerId INTEGER NOT NULL,
    divisionId INTEGER NOT NULL,
    storeId INTEGER NOT NULL,
    projectId INTEGER NOT NULL,
    orderControlId INTEGER NOT NULL,
    planoId INTEGER NOT NULL,
    questionId INTEGER NOT NULL,
    label TEXT NOT NULL,
    formType TEXT NOT NULL,
    upc TEXT,
    session TEXT,
    createdAt DATE NOT NULL,
    updatedAt DATE NOT NULL
);
