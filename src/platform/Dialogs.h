#pragma once

#include <QObject>

#include <chrono>

/// Brief messages over whatever screen is showing. The app's window draws them, so they work on every device.
class Dialogs : public QObject {
    Q_OBJECT
public:
    void toast(const QString& text, std::chrono::milliseconds duration = std::chrono::seconds(2)) {
        emit toastRequested(text, static_cast<int>(duration.count()));
    }

signals:
    void toastRequested(const QString& text, int milliseconds);
};
