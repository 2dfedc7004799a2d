-- One row for each migration script that has been handled.
CREATE TABLE IF NOT EXISTS schema (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    schemaVersion INTEGER
);
