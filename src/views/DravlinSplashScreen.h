#pragma once

#include "platform/Clock.h"

#include <QtQml/qqmlregistration.h>

/// Keeps the logo up until the app is ready and the logo has been on screen for its minimum time.
class DravlinSplashScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool complete READ isComplete NOTIFY completed)
public:
    DravlinSplashScreen(Clock& clock, std::chrono::milliseconds minimumDisplayTime);

    /// The first frame is on screen.
    void initialize();
    /// The start-up has run.
    void setApplicationReady();

    bool isComplete() const { return _shownLongEnough && _ready; }

signals:
    void completed();

private:
    void _dispatchCompleteIfDone();

    std::unique_ptr<Timer> _timer;
    std::chrono::milliseconds _minimumDisplayTime;
    bool _shownLongEnough;
    bool _ready = false;
};
