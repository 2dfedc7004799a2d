/*
 * Turns what a run has sent and stored into plain texts, so that tests can compare two states by
 * simple equality. File contents go in as short digests, and paths and key pairs are sorted, so
 * that their order makes no difference.
 */
#include "stress/Evidence.h"

#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"

#include <QCryptographicHash>
#include <QDirIterator>

QStringList uploadPartsOf(const QList<portal::Request>& requests) {
    using Config = ServiceConfigUtil;
    static const QStringList actions{Config::ACTION_SUBMIT_FORM_ORDER,
                                     Config::ACTION_SUBMIT_FORM_INVENTORY,
                                     Config::ACTION_SUBMIT_FORM_OUT_OF_STOCK,
                                     Config::ACTION_SUBMIT_FORM_RETURNS,
                                     Config::ACTION_SUBMIT_FORM_SCANS,
                                     Config::ACTION_SUBMIT_UPC_DATA,
                                     Config::ACTION_SUBMIT_QUESTIONS_WORKORDER,
                                     Config::ACTION_UPLOAD_IMAGE,
                                     Config::ACTION_CONFIRM_PAYROLL};
    QStringList parts;
    // The parts keep their order of arrival, and a part that came twice is listed twice, so
    // callers can count repeats.
    for (const portal::Request& request : requests) {
        if (!actions.contains(request.action))
            continue;
        QStringList pairs;
        for (const auto& [key, value] : request.pairs)
            pairs << key + '=' + value;
        pairs.sort();
        parts << QStringList{request.action, request.fileName, digestOf(request.fileBytes), pairs.join('&')}.join(' ');
    }
    return parts;
}

const QStringList& workTables() {
    static const QStringList tables{"schedules", "teammembers", "planograms", "answers", "forms", "formitems", "scans"};
    return tables;
}

QStringList filesBelow(const QString& folder) {
    QStringList paths;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << files.next();
    paths.sort();
    return paths;
}

QString digestOf(const QByteArray& bytes) {
    // Eight hex digits keep 32 bits of the hash, enough to tell a test's few files apart in a
    // readable line.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(8);
}

QString digestOfFile(const QString& path) {
    // A file that cannot be read gets the digest of this word, so it shows as a difference and
    // does not stop the comparison.
    return digestOf(FileUtil::readFile(path).value_or("unreadable"));
}
