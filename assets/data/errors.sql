-- What the next error report sends.
CREATE TABLE IF NOT EXISTS errors (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    repControlId INTEGER,
    userSecurityLevel INTEGER,
    userControlId INTEGER,
    emailAddress TEXT,
    filePath TEXT,
    fileName TEXT,
    errorType TEXT,
    view TEXT,
    action TEXT,
    variables TEXT,
    deviceType TEXT,
    errorMessage TEXT,
    appName TEXT,
    osVersion TEXT,
    runtimeVersion TEXT,
    appVersion TEXT,
    createdAt DATE,
    updatedAt DATE
);
