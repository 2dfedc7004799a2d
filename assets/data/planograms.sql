-- A planogram's signoff, and how far its work and its upload have come.
CREATE TABLE IF NOT EXISTS planograms (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    retailerId INTEGER NOT NULL,
    divisionId INTEGER NOT NULL,
    storeId INTEGER NOT NULL,
    projectId INTEGER NOT NULL,
    orderControlId INTEGER NOT NULL,
    planoId INTEGER NOT NULL,
    signoffName TEXT,
    signoffRepComments TEXT,
    signoffManagerComments TEXT,
    selectedManagerTitle TEXT,
    selectedSignoffDateString TEXT,
    selectedTotalTeamMinutes INTEGER,
    questionsComplete BOOLEAN,
    formsCompleteCount INTEGER,
    imagesComplete BOOLEAN,
    questionsSubmitted BOOLEAN,
    imagesSubmitted BOOLEAN,
    createdAt DATE NOT NULL,
    updatedAt DATE NOT NULL
);
