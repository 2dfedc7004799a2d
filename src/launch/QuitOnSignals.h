#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

/// Quits the application as Exit does when the process is asked to end (SIGTERM, SIGINT or SIGHUP: a logout, a
/// service stop, a closed terminal), so that it leaves nothing behind. A second signal ends it at once.
class QuitOnSignals : public QObject {
public:
    /// Make it once the application object exists.
    explicit QuitOnSignals(QObject* parent = nullptr);
    ~QuitOnSignals() override;

private:
    std::unique_ptr<QSocketNotifier> _notifier;
};
