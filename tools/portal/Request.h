#pragma once

#include "portal/Fault.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

namespace portal {

/// The action under which document downloads are recorded and faulted.
inline constexpr char DOWNLOAD[] = "download";

using Pairs = QList<std::pair<QString, QString>>;

enum class Outcome {
    Accepted, ///< Acted on, whatever became of the reply.
    Refused,  ///< Malformed, short of a key, or naming a rep or visit that the portal does not know.
    Canned,   ///< Well-formed, and answered with a test's own reply instead of being acted on.
    Faulted,  ///< Kept from the portal by a fault.
};

/// One request as it arrived, and what became of it.
struct Request {
    enum class Kind { Form, Upload, Page, Download, Other };

    int number = 0;     ///< Counts from 1 over the portal's life.
    int connection = 0; ///< The connection that it came on, counted from 1 over the portal's life.
    Kind kind = Kind::Other;
    QString path;
    QString action; ///< The action or page key, DOWNLOAD, or else the path.
    Pairs query;
    Pairs pairs; ///< Decoded, in the order sent: the body's fields, or a page's query.

    QString fileField;
    QString fileName; ///< Of the uploaded file, or of the document asked for.
    QByteArray fileBytes;
    QByteArray cookie; ///< The Cookie header that it came with, if any.

    Outcome outcome = Outcome::Accepted;
    QString refusal; ///< Never quotes a value, so it is safe to print.
    std::optional<Fault> fault;
    QByteArray reply; ///< The body that the portal sent or meant to send.

    [[nodiscard]] bool accepted() const { return outcome == Outcome::Accepted; }
    [[nodiscard]] bool has(const QString& key) const;
    [[nodiscard]] QString value(const QString& key) const;
    /// The pairs without their order, which means nothing to the portal.
    [[nodiscard]] QMap<QString, QString> fields() const;
    /// One line for a log. Holds no field's value but the action.
    [[nodiscard]] QString summary() const;
};

} // namespace portal
