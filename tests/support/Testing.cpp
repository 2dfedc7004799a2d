#include "support/Testing.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

/// What Qt's web engine says about itself whenever it is loaded without a graphics card.
bool isWebEngineNoise(const QString& message) {
    return message.startsWith("No suitable graphics backend found") ||
           (message.startsWith("QWebEngine") && message.endsWith("You should not use it as a QML type."));
}

/// Qt says this of its own animation timer, now and then on a busy machine. The app never drives that timer.
bool isAnimationTimerNoise(const QString& message) {
    return message == "QUnifiedTimer::stopAnimationDriver: driver is not running";
}

} // namespace

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QDateTime& time, std::ostream* out) {
    PrintTo(time.toString(Qt::ISODateWithMs), out);
}

void PrintTo(const QUrl& url, std::ostream* out) {
    PrintTo(url.toString(), out);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    if (condition())
        return true;

    const QDeadlineTimer deadline(limit);
    bool holds = false;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        holds = holds || condition();
        if (holds || deadline.hasExpired())
            loop.quit();
    });
    check.start(1ms);
    loop.exec();
    return holds;
}

FailOnWarnings::FailOnWarnings()
    : _previous(qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
          if (type != QtDebugMsg && type != QtInfoMsg && !isWebEngineNoise(message) && !isAnimationTimerNoise(message))
              ADD_FAILURE() << "Warning: " << message.toStdString();
      })) {}

FailOnWarnings::~FailOnWarnings() {
    qInstallMessageHandler(_previous);
}
