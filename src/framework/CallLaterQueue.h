#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

/// Runs steps "one frame later": once the current event has been handled, in the order in which they were queued.
class CallLaterQueue : private QObject {
public:
    /// The step is dropped if `context` is gone by then.
    void callLater(QObject* context, std::function<void()> step);

    bool isEmpty() const { return _steps.empty(); }

private:
    struct Step {
        QPointer<QObject> context;
        std::function<void()> run;
    };

    void _runSteps();

    std::vector<Step> _steps;
};
