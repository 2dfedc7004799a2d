-- Settings that outlive the daily clear. A BLOB column keeps each value's own type.
CREATE TABLE IF NOT EXISTS properties (
    key TEXT UNIQUE,
    value BLOB
);
