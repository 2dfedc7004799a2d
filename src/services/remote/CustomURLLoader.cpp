#include "services/remote/CustomURLLoader.h"

#include "platform/Clock.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <utility>

namespace {

/// When a connection closes without an answer, Qt rewinds the body and silently posts it again: a doubled order. It
/// cannot tell a portal that acted before it hung up from a kept connection that the portal had closed unread, so
/// neither can we: this body cannot be rewound, and either way the request fails.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : _bytes(std::move(bytes)) { QIODevice::open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return _bytes.size() - _taken + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (_taken == _bytes.size())
            return -1;
        const qint64 size = std::min<qint64>(maxSize, _bytes.size() - _taken);
        std::copy_n(_bytes.constData() + _taken, size, data);
        _taken += size;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _bytes;
    qint64 _taken = 0;
};

std::optional<QString> failureOf(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        return QString("The portal could not take the request (HTTP status %1). Please try again later.").arg(status);
    if (status >= 300)
        return "The request was redirected and did not reach the portal. This network may need you to sign in to it.";
    if (reply.error() == QNetworkReply::SslHandshakeFailedError)
        return "A secure connection to the portal could not be made. This network may need you to sign in to it.";
    if (reply.error() != QNetworkReply::NoError || status < 200)
        return "Network connection not available to the Internet";
    return std::nullopt;
}

/// From "Keep-Alive: timeout=5, max=100", the time that the server keeps the connection open without a request.
std::optional<std::chrono::seconds> keptFor(const QNetworkReply& reply) {
    for (const QByteArray& parameter : reply.rawHeader("Keep-Alive").split(',')) {
        const QList<QByteArray> pair = parameter.split('=');
        bool isNumber = false;
        const int seconds = pair.size() == 2 ? pair[1].trimmed().toInt(&isNumber) : 0;
        if (isNumber && seconds >= 0 && pair[0].trimmed().compare("timeout", Qt::CaseInsensitive) == 0)
            return std::chrono::seconds(seconds);
    }
    return std::nullopt;
}

} // namespace

CustomURLLoader::CustomURLLoader(ReplyHandler onReply, QObject* parent)
    : QObject(parent), _onReply(std::move(onReply)) {}

CustomURLLoader::~CustomURLLoader() = default;

void CustomURLLoader::load(QNetworkAccessManager& network, const QUrl& url, const QByteArray& contentType,
                           const QByteArray& body) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A network lives on for the next request, and with it its cookies: none is to pass from one request to another.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    auto* source = new OneShotBody(body);
    _reply = network.post(request, source);
    source->setParent(_reply);

    connect(_reply, &QNetworkReply::finished, this, &CustomURLLoader::_onReply_finishedHandler);
    // Whatever sends more than that is no portal, and reading it all would stall the app and could exhaust its memory.
    connect(_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (std::max(received, total) > REPLY_LIMIT)
            _finish({.failure = UNREADABLE_REPLY});
    });
    connect(_reply, &QNetworkReply::socketStartedConnecting, this, [this] { _onNewConnection = true; });
    connect(_reply, &QNetworkReply::requestSent, this, [this] { _sent = true; });
    connect(_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        _sent = _sent || sent > 0;
        if (_onNewConnection && !std::exchange(_bodyGoingOut, true))
            emit bodyGoingOutOnNewConnection();
        // Qt signs off with "0 of 0", which would throw a progress bar back to its start.
        if (total > 0)
            emit progress(sent, total);
    });
}

void CustomURLLoader::limitTime(Clock& clock, std::chrono::milliseconds limit) {
    _timer = clock.createTimer();
    connect(_timer.get(), &Timer::timeout, this, &CustomURLLoader::_onTimer_completeHandler);
    _timer->startOnce(limit);
}

void CustomURLLoader::limitIdleTime(Clock& clock, std::chrono::milliseconds limit) {
    limitTime(clock, limit);
    connect(this, &CustomURLLoader::progress, this, [this, limit] { _timer->startOnce(limit); });
}

void CustomURLLoader::failLater(const QString& text) {
    QMetaObject::invokeMethod(
        this, [this, text] { _finish({.failure = text}); }, Qt::QueuedConnection);
}

void CustomURLLoader::close() {
    _onReply = nullptr;
    if (_timer)
        _timer->stop();
    if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        emit ended(_endedWhole, _onNewConnection, _portalKeepsFor);
    }
    deleteLater();
}

void CustomURLLoader::_finish(const PortalReply& reply) {
    const ReplyHandler onReply = std::exchange(_onReply, nullptr);
    close();
    if (onReply)
        onReply(reply);
}

void CustomURLLoader::_onReply_finishedHandler() {
    const std::optional<QString> failure = failureOf(*_reply);
    _endedWhole = !failure;
    _portalKeepsFor = keptFor(*_reply);
    // An HTTP error or a redirect is an answer, if not the portal's: only a request cut off unanswered may have been
    // acted on.
    const bool answered = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 300;
    if (failure)
        _finish({.failure = failure, .replyLost = _sent && !answered});
    else
        _finish({.body = _reply->readAll(), .contentType = _reply->rawHeader("Content-Type")});
}

void CustomURLLoader::_onTimer_completeHandler() {
    _finish(
        {.failure = "Service Timeout. Please check your internet connection and ensure you can access the internet.",
         .replyLost = _sent});
}
