/*
 * Builds the report in memory before it touches the folder: it reads the screenshots, turns the
 * rows into a JSON log and packs both. Only a complete archive lets the log and then the archive
 * be written. The same bytes serve as the log file and as the archive's last entry.
 */
#include "utils/ErrorReport.h"

#include "utils/FileUtil.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <quazip/quazipfile.h>

namespace {

constexpr QLatin1StringView LOG_NAME{"log.txt"};
constexpr QLatin1StringView ARCHIVE_NAME{"error.zip"};

struct Entry {
    QString name;
    QByteArray content;
};

QByteArray toJson(const QList<ErrorTO>& rows) {
    if (rows.isEmpty())
        return "null";

    QJsonArray array;
    for (const ErrorTO& row : rows) {
        QJsonObject object;
        forEachField(row,
                     [&](const QString& name, const auto& value) { object[name] = QJsonValue::fromVariant(value); });
        array << object;
    }
    return QJsonDocument(array).toJson();
}

std::optional<QByteArray> toZip(const QList<Entry>& entries) {
    QBuffer buffer;
    QuaZip zip(&buffer);
    // Lets file names outside ASCII keep their letters.
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return std::nullopt;

    for (const Entry& entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.name)) ||
            file.write(entry.content) != entry.content.size())
            return std::nullopt;
        // Closing finishes the entry, so some errors show only after it and the check has to come
        // second.
        file.close();
        if (file.getZipError() != ZIP_OK)
            return std::nullopt;
    }
    // Closing writes the archive's directory, without which the buffer is no readable zip. It must
    // therefore come before the data is taken.
    zip.close();
    return zip.getZipError() == ZIP_OK ? std::optional(buffer.data()) : std::nullopt;
}

} // namespace

std::optional<QString> ErrorReport::write(const QDir& folder, const QList<ErrorTO>& rows,
                                          const QList<ErrorTO>& errors) {
    QList<Entry> entries;
    for (const ErrorTO& error : errors) {
        // An absolute path is used as it stands, and a relative one is looked up in the folder.
        QFile screenshot(folder.filePath(error.filePath));
        // An empty path would name the folder itself. A screenshot that cannot be opened is left
        // out and does not stop the report.
        if (!error.filePath.isEmpty() && screenshot.open(QIODevice::ReadOnly))
            entries.append({QFileInfo(screenshot).fileName(), screenshot.readAll()});
    }
    const QByteArray log = toJson(rows);
    entries.append({LOG_NAME, log});

    const std::optional<QByteArray> archive = toZip(entries);
    const QString path = folder.filePath(ARCHIVE_NAME);
    if (!archive || !FileUtil::writeFile(folder.filePath(LOG_NAME), log) || !FileUtil::writeFile(path, *archive))
        return std::nullopt;
    return path;
}
