#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace portal {

struct Response {
    QByteArray body;
    int status = 200;
    QByteArray contentType = "text/html; charset=UTF-8";
    QByteArray location;
    QMap<QByteArray, QByteArray> headers; ///< More headers, by name.
    QString refusal;                      ///< Why the request was turned down; empty when it was not.

    static Response text(const QString& text) { return {.body = text.toUtf8()}; }

    /// The controller reports a refusal in the body, with status 200.
    static Response refused(const QString& reason) {
        return {.body = "error=1~error_message=" + reason.toUtf8(), .refusal = reason};
    }

    static Response notFound() { return {.body = "Not Found", .status = 404, .refusal = "There is nothing here."}; }
};

} // namespace portal
