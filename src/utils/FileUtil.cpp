#include "utils/FileUtil.h"

#include <QSaveFile>

std::optional<QByteArray> FileUtil::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    return file.error() == QFile::NoError ? std::optional(content) : std::nullopt;
}

bool FileUtil::writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    // commit() overlooks a failure of its own last flush, so a full disk would pass for a success without this one.
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size() && file.flush() && file.commit();
}

QString FileUtil::freePath(const QDir& folder, const QString& name) {
    const QString stem = QFileInfo(name).completeBaseName();
    QString free = name;
    for (int number = 2; folder.exists(free); ++number)
        free = stem + QString(" (%1)").arg(number) + name.mid(stem.size());
    return folder.filePath(free);
}
