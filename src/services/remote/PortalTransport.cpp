/*
 * Turns a request's fields, and for an upload a file, into one body held whole in memory, and
 * sends it on a network manager borrowed from the pool. Each request gets its own CustomURLLoader,
 * a child of the transport, which carries the reply handler and the time limit. Closing works
 * through those children, so nothing else keeps track of what is in flight.
 */
#include "services/remote/PortalTransport.h"

#include "platform/Clock.h"
#include "services/remote/CustomURLLoader.h"
#include "vos/RequestObject.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

namespace {

/// QUrlQuery would leave a "+" as it is and turn "%41" into "A".
QByteArray formBody(const RequestObject& fields) {
    QByteArrayList pairs;
    for (const auto& [key, value] : fields.pairs().asKeyValueRange())
        pairs << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    // A value "A&B+1" goes out as "A%26B%2B1", so the only bare "&" and "=" are the separators put
    // in here.
    return pairs.join('&');
}

/// QHttpMultiPart can be rewound, and so can be posted twice.
QByteArray multipartBody(const QByteArray& boundary, const RequestObject& fields, QString fileName,
                         const QByteArray& content) {
    QByteArray body;
    const auto addPart = [&](const QString& name, const QString& moreHeader, const QByteArray& bytes) {
        const QString header = "Content-Disposition: form-data; name=\"" + name + '"' + moreHeader;
        body.append("--" + boundary + "\r\n" + header.toUtf8() + "\r\n\r\n").append(bytes).append("\r\n");
    };

    for (const auto& [key, value] : fields.pairs().asKeyValueRange())
        addPart(key, "", value.toUtf8());
    // A quote would end the file name early, and a line break would begin another header: a"b.jpg
    // is sent as a%22b.jpg.
    fileName.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    addPart("thumbnail_1", "; filename=\"" + fileName + "\"\r\nContent-Type: application/octet-stream", content);
    return body.append("--" + boundary + "--\r\n");
}

} // namespace

// QObject deletes the loaders only after _pool, a member, is gone, so they are closed here.
PortalTransport::~PortalTransport() {
    // Before the pool takes the replies with it.
    closeAll();
}

void PortalTransport::post(const RequestObject& fields, ReplyHandler onReply) {
    // The time in the address keeps any cache on the way from answering.
    const QUrl url(_endpoint + "?ck=" + QString::number(_clock.now().toMSecsSinceEpoch()));
    auto* loader = new CustomURLLoader(std::move(onReply), this);
    loader->limitTime(_clock, TIMEOUT);
    _load(loader, url, "application/x-www-form-urlencoded", formBody(fields));
}

void PortalTransport::upload(const RequestObject& fields, const QString& filePath, ProgressHandler onProgress,
                             ReplyHandler onReply) {
    QFile file(filePath);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Asks for the error and not for empty content: a file of no bytes is still sent, while a
    // failed open or read is refused.
    if (file.error() != QFile::NoError) {
        refuse("The file to upload could not be read.", std::move(onReply));
        return;
    }

    // Random for each upload, so that the photo's own bytes will not be taken for the end of a
    // part.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    auto* loader = new CustomURLLoader(std::move(onReply), this);
    loader->limitIdleTime(_clock, TIMEOUT);
    connect(loader, &CustomURLLoader::progress, this, std::move(onProgress));
    _load(loader, QUrl(_endpoint), "multipart/form-data; boundary=" + boundary,
          multipartBody(boundary, fields, QFileInfo(filePath).fileName(), content));
}

// Even a refusal gets a loader, so closeAll() finds it like any other request.
void PortalTransport::refuse(const QString& reason, ReplyHandler onReply) {
    (new CustomURLLoader(std::move(onReply), this))->failLater(reason);
}

void PortalTransport::_load(CustomURLLoader* loader, const QUrl& url, const QByteArray& contentType,
                            const QByteArray& body) {
    QNetworkAccessManager* network = _pool.take();
    connect(loader, &CustomURLLoader::bodyGoingOutOnNewConnection, &_pool, &ConnectionPool::sendWithoutDelay);
    connect(loader, &CustomURLLoader::ended, &_pool,
            [this, network](bool whole, bool onNewConnection, std::optional<std::chrono::seconds> portalKeepsFor) {
                _pool.giveBack(network, whole, onNewConnection, portalKeepsFor);
            });
    // Comes last, so that the pool is already listening whenever the loader reports. The manager
    // taken above is the one that goes back when it ends.
    loader->load(*network, url, contentType, body);
}

void PortalTransport::closeAll() {
    for (CustomURLLoader* loader : findChildren<CustomURLLoader*>(Qt::FindDirectChildrenOnly))
        loader->close();
    // Whoever signs in next starts afresh.
    _pool.clear();
}
