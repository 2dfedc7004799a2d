#pragma once

#include "portal/Request.h"

#include <optional>

namespace portal {

/// Decodes a form body or a query: "+" is a space and "%XX" is read once. Gives nothing for a pair without "=", a
/// broken escape, a byte that needed escaping or text that is not UTF-8, all of which QUrlQuery lets through.
[[nodiscard]] std::optional<Pairs> decodeForm(const QByteArray& encoded);

struct FormPart {
    QString name;
    std::optional<QString> fileName;
    QByteArray bytes;
};

/// Splits a multipart/form-data body at the boundary that its content type names.
[[nodiscard]] std::optional<QList<FormPart>> decodeMultipart(const QByteArray& contentType, const QByteArray& body);

} // namespace portal
