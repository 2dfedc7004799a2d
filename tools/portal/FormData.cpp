/*
 * Decodes request bodies strictly: a single malformed piece makes the whole result nullopt rather
 * than being skipped. decodeForm splits pairs and unescapes both sides with decodeComponent, while
 * decodeMultipart walks from boundary to boundary and hands each section to decodePart.
 */
#include "portal/FormData.h"

#include <QRegularExpression>

#include <cctype>

namespace portal {

namespace {

std::optional<QString> decodeComponent(QByteArrayView encoded) {
    QByteArray bytes;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const auto byte = static_cast<unsigned char>(encoded[i]);
        if (byte <= ' ' || byte > '~')
            return std::nullopt;
        if (byte != '%') {
            bytes += byte == '+' ? ' ' : encoded[i];
            continue;
        }
        // Both hex digits must lie within the text, so a trailing `%4` is refused.
        if (i + 2 >= encoded.size() || !std::isxdigit(uchar(encoded[i + 1])) || !std::isxdigit(uchar(encoded[i + 2])))
            return std::nullopt;
        bytes += QByteArray::fromHex(encoded.sliced(i + 1, 2).toByteArray());
        i += 2;
    }
    // UTF-8 can be checked only once all bytes are together, since one character may take several
    // escapes, as in `%C3%A9`.
    return bytes.isValidUtf8() ? std::optional(QString::fromUtf8(bytes)) : std::nullopt;
}

std::optional<FormPart> decodePart(const QByteArray& part) {
    static const QRegularExpression disposition(
        R"re(^(?i:Content-Disposition): *form-data; *name="([^"]*)"(?:; *filename="([^"]*)")?)re",
        QRegularExpression::MultilineOption);

    const qsizetype headersEnd = part.indexOf("\r\n\r\n");
    if (headersEnd < 0)
        return std::nullopt;
    const auto match = disposition.match(QString::fromUtf8(part.first(headersEnd)));
    if (!match.hasMatch())
        return std::nullopt;
    // The 4 skips the blank line after the headers. hasCaptured tells an empty file name from an
    // absent one.
    return FormPart{.name = match.captured(1),
                    .fileName = match.hasCaptured(2) ? std::optional(match.captured(2)) : std::nullopt,
                    .bytes = part.sliced(headersEnd + 4)};
}

} // namespace

std::optional<Pairs> decodeForm(const QByteArray& encoded) {
    Pairs pairs;
    // Splitting empty input would give one empty pair, which the check for "=" would refuse.
    if (encoded.isEmpty())
        return pairs;

    for (const QByteArray& pair : encoded.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        // An empty key is refused, but `a=` is a key with an empty value. Only the first "="
        // separates, so `a=b=c` has the value `b=c`.
        if (equals <= 0)
            return std::nullopt;
        const auto key = decodeComponent(QByteArrayView(pair).first(equals));
        const auto value = decodeComponent(QByteArrayView(pair).sliced(equals + 1));
        if (!key || !value)
            return std::nullopt;
        pairs.emplaceBack(*key, *value);
    }
    return pairs;
}

std::optional<QList<FormPart>> decodeMultipart(const QByteArray& contentType, const QByteArray& body) {
    // The (?| group lets the quoted and the bare form both capture as number 1.
    static const QRegularExpression boundaryParameter(R"re((?i:boundary)=(?|"([^"]+)"|([^";\s]+)))re");
    const QByteArray boundary = boundaryParameter.match(QString::fromLatin1(contentType)).captured(1).toLatin1();
    if (boundary.isEmpty() || !body.startsWith("--" + boundary))
        return std::nullopt;

    const QByteArray delimiter = "\r\n--" + boundary;
    QList<FormPart> parts;
    qsizetype position = boundary.size() + 2;
    // The position always stands just behind a boundary: a line break there means another part,
    // and "--" means the end. The part keeps that line break, which the multiline ^ in decodePart
    // allows for.
    while (body.mid(position, 2) == "\r\n") {
        const qsizetype end = body.indexOf(delimiter, position);
        const auto part = end < 0 ? std::nullopt : decodePart(body.sliced(position, end - position));
        if (!part)
            return std::nullopt;
        parts << *part;
        position = end + delimiter.size();
    }
    return body.mid(position, 2) == "--" ? std::optional(parts) : std::nullopt;
}

} // namespace portal
