#include "utils/FileUtil.h"

#include <QSaveFile>

bool FileUtil::writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    // commit() overlooks a failure of its own last flush, so a full disk would pass for a success without this one.
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size() && file.flush() && file.commit();
}
