#include "portal/RequestReader.h"

#include "portal/FormData.h"
#include "portal/Paths.h"

#include <QHttpServerRequest>

namespace portal {

namespace {

void readForm(const QByteArray& contentType, const QByteArray& body, Request& request) {
    request.kind = Request::Kind::Form;
    const auto pairs = decodeForm(body);
    if (pairs)
        request.pairs = *pairs;
    if (!pairs || !contentType.startsWith("application/x-www-form-urlencoded"))
        request.refusal = "The body is not a properly encoded form.";
}

void readUpload(const QByteArray& contentType, const QByteArray& body, Request& request) {
    request.kind = Request::Kind::Upload;
    const auto parts = decodeMultipart(contentType, body);
    if (!parts) {
        request.refusal = "The multipart body is broken.";
        return;
    }
    for (const FormPart& part : *parts) {
        if (!part.fileName) {
            request.pairs.emplaceBack(part.name, QString::fromUtf8(part.bytes));
            continue;
        }
        if (!request.fileField.isEmpty())
            request.refusal = "An upload carries one file only.";
        request.fileField = part.name;
        request.fileName = *part.fileName;
        request.fileBytes = part.bytes;
    }
}

} // namespace

Request readRequest(const QHttpServerRequest& http) {
    Request request{.path = http.url().path().mid(1), .cookie = http.value("Cookie")};
    if (const auto query = decodeForm(http.url().query(QUrl::FullyEncoded).toLatin1()))
        request.query = *query;
    else
        request.refusal = "The query is not properly encoded.";

    if (request.path.startsWith(paths::DOCUMENTS)) {
        request.kind = Request::Kind::Download;
        request.action = DOWNLOAD;
        request.fileName = request.path.mid(qsizetype(qstrlen(paths::DOCUMENTS)));
        return request;
    }
    if (request.path != paths::CONTROLLER) {
        request.action = request.path;
        return request;
    }

    const QByteArray contentType = http.value("Content-Type");
    if (http.method() != QHttpServerRequest::Method::Post) {
        request.kind = Request::Kind::Page;
        request.pairs = request.query;
    } else if (contentType.startsWith("multipart/form-data")) {
        readUpload(contentType, http.body(), request);
    } else {
        readForm(contentType, http.body(), request);
    }
    request.action = request.value("action");
    return request;
}

} // namespace portal
