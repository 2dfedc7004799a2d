CREATE INDEX IF NOT EXISTS answers_by_session
    ON answers (session);
