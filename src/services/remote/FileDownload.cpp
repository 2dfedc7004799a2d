#include "services/remote/FileDownload.h"

#include "platform/Clock.h"
#include "services/remote/PortalTransport.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>

namespace {

constexpr int MAX_REDIRECTS = 10;

} // namespace

FileDownload::FileDownload(Clock& clock, const QUrl& url, const QString& path, QObject* parent)
    : QObject(parent), _file(path), _stallTimer(clock.createTimer()) {
    // Qt would just as gladly fetch "file:" addresses, and with them the device's own files.
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    if (!isWeb || path.isEmpty() || !QFileInfo(path).dir().mkpath(".") || !_file.open(QIODevice::WriteOnly)) {
        QMetaObject::invokeMethod(
            this, [this] { emit finished(false); }, Qt::QueuedConnection);
        return;
    }

    // Qt's own following of redirects now and then mixes up the two replies, and a sign-in page passes for the file.
    _network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    _get(url);
}

FileDownload::~FileDownload() {
    if (_reply)
        _reply->disconnect(this);
}

void FileDownload::_get(const QUrl& url) {
    _reply = _network.get(QNetworkRequest(url));
    connect(_reply, &QNetworkReply::readyRead, this, &FileDownload::_onReply_readyReadHandler);
    connect(_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (_carriesTheFile())
            emit progress(received, total);
    });
    connect(_reply, &QNetworkReply::finished, this, &FileDownload::_onReply_finishedHandler);
    connect(_stallTimer.get(), &Timer::timeout, _reply, &QNetworkReply::abort);
    _stallTimer->startOnce(PortalTransport::TIMEOUT);
}

void FileDownload::_onReply_readyReadHandler() {
    // The file remembers a write that failed, and then refuses to commit.
    if (const QByteArray bytes = _reply->readAll(); _carriesTheFile())
        _file.write(bytes);
    _stallTimer->startOnce(PortalTransport::TIMEOUT);
}

void FileDownload::_onReply_finishedHandler() {
    _stallTimer->stop();
    if (const QUrl next = _nextAddress(); !next.isEmpty()) {
        ++_redirects;
        _reply->disconnect(this);
        _reply->deleteLater();
        _get(next);
        return;
    }

    // commit() overlooks a failure of its own last flush: a full disk would leave the file cut short, and stored.
    if (_reply->error() != QNetworkReply::NoError || !_carriesTheFile() || !_file.flush())
        _file.cancelWriting();
    emit finished(_file.commit());
}

QUrl FileDownload::_nextAddress() const {
    const QUrl target = _reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty() || _reply->error() != QNetworkReply::NoError || _redirects == MAX_REDIRECTS)
        return {};

    // Never off the web, nor from https down to http.
    const QUrl next = _reply->url().resolved(target);
    return next.scheme() == "https" || next.scheme() == _reply->url().scheme() ? next : QUrl();
}

bool FileDownload::_carriesTheFile() const {
    // File hosts redirect, but so does a store's Wi-Fi, to its sign-in page.
    const bool ledToPage =
        _redirects > 0 && _reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith("text/html");
    return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 && !ledToPage;
}
