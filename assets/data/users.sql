-- The rep. The app leaves the password column empty.
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    email TEXT,
    password TEXT,
    repControlId INTEGER,
    providerId INTEGER,
    mobileTermsAccepted BOOLEAN,
    userSecurityLevel INTEGER,
    userControlId INTEGER,
    createdAt DATE,
    updatedAt DATE
);
