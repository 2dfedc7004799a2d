#include "framework/CallLaterQueue.h"

#include "framework/UncaughtErrors.h"

#include <utility>

void CallLaterQueue::callLater(QObject* context, std::function<void()> step) {
    if (_steps.empty())
        QMetaObject::invokeMethod(
            static_cast<QObject*>(this), [this] { _runSteps(); }, Qt::QueuedConnection);
    _steps.push_back({context, std::move(step)});
}

void CallLaterQueue::_runSteps() {
    // What these steps queue in their turn waits for the next frame.
    for (const Step& step : std::exchange(_steps, {})) {
        if (step.context)
            stopUncaughtErrors(step.run);
    }
}
