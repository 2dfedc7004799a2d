#include "services/remote/FileDownload.h"

#include "platform/Clock.h"
#include "services/remote/PortalTransport.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>

FileDownload::FileDownload(Clock& clock, const QUrl& url, const QString& path, QObject* parent)
    : QObject(parent), _file(path), _stallTimer(clock.createTimer()) {
    // Qt would just as gladly fetch "file:" addresses, and with them the device's own files.
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    if (!isWeb || path.isEmpty() || !QFileInfo(path).dir().mkpath(".") || !_file.open(QIODevice::WriteOnly)) {
        QMetaObject::invokeMethod(
            this, [this] { emit finished(false); }, Qt::QueuedConnection);
        return;
    }

    _reply = _network.get(QNetworkRequest(url));
    connect(_reply, &QNetworkReply::readyRead, this, &FileDownload::_onReply_readyReadHandler);
    connect(_reply, &QNetworkReply::downloadProgress, this, &FileDownload::progress);
    connect(_reply, &QNetworkReply::finished, this, &FileDownload::_onReply_finishedHandler);
    connect(_stallTimer.get(), &Timer::timeout, _reply, &QNetworkReply::abort);
    _stallTimer->startOnce(PortalTransport::TIMEOUT);
}

FileDownload::~FileDownload() {
    if (_reply)
        _reply->disconnect(this);
}

void FileDownload::_onReply_readyReadHandler() {
    // The file remembers a write that failed, and then refuses to commit.
    _file.write(_reply->readAll());
    _stallTimer->startOnce(PortalTransport::TIMEOUT);
}

void FileDownload::_onReply_finishedHandler() {
    _stallTimer->stop();
    if (!_isTheFile())
        _file.cancelWriting();
    emit finished(_file.commit());
}

bool FileDownload::_isTheFile() const {
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // File hosts redirect, but so does a store's Wi-Fi, to its sign-in page.
    const bool ledToPage = _reply->url() != _reply->request().url() &&
                           _reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith("text/html");
    return _reply->error() == QNetworkReply::NoError && status == 200 && !ledToPage;
}
