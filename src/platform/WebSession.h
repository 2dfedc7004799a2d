#pragma once

#include <QObject>

/// What the web pages keep between them while the app runs: cookies, cached replies, web storage and HTTP logins. The
/// pages' engine holds it in memory only, and a rep's pages share it.
class WebSession : public QObject {
    Q_OBJECT
public:
    /// The pages shown from now on start a session of their own, with nothing of the last one's.
    void forget() { emit forgotten(); }

signals:
    void forgotten();
};
