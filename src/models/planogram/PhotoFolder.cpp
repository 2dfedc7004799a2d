#include "models/planogram/PhotoFolder.h"

#include "services/local/Transaction.h"
#include "utils/FileUtil.h"
#include "utils/FormUtil.h"
#include "utils/PhotoFileName.h"

#include <algorithm>

namespace {

/// Ends the name of a photo that a deletion has set aside until its transaction ends.
constexpr QLatin1StringView SET_ASIDE{".discarded"};

} // namespace

PhotoFolder::PhotoFolder(QString path) : _path(std::move(path)), _images(FormUtil::getImages(_path)) {}

QStringList PhotoFolder::plainImages() const {
    QStringList plain = _images;
    plain.removeIf([](const QString& path) { return !PhotoFileName::parse(path).isPlainPhoto(); });
    return plain;
}

bool PhotoFolder::allUploaded() const {
    return !_images.isEmpty() && std::ranges::all_of(_images, PhotoFileName::isUploaded);
}

void PhotoFolder::refresh() {
    _images = FormUtil::getImages(_path);
}

QString PhotoFolder::add(const QByteArray& jpeg, const PhotoFileName& name) {
    if (_path.isEmpty() || jpeg.isEmpty())
        return {};

    const QString path = name.firstFreePath(_path);
    const bool written = FileUtil::writeFile(path, jpeg);
    refresh();
    return written ? path : QString();
}

bool PhotoFolder::remove(const QString& path, Transaction& transaction) {
    if (_images.contains(path)) {
        // Only set aside for now: on the full disk that fails a transaction, it could not be written again.
        const QString aside = path + SET_ASIDE;
        QFile::remove(aside);
        if (QFile::rename(path, aside)) {
            transaction.onRollback([path, aside] { QFile::rename(aside, path); });
            transaction.onCommit([aside] { QFile::remove(aside); });
        }
    }
    refresh();
    return !QFile::exists(path);
}

void PhotoFolder::restoreSetAside() {
    // To QDir, no folder is the working directory.
    if (_path.isEmpty())
        return;
    // Whether the deletion was stored before the kill cannot be told. A photo back can be deleted again; one gone is
    // lost. Left aside, it would also hold its number, so that the next photo's place among the others would change.
    const QDir folder(_path);
    for (const QString& name : folder.entryList({"*.jpg" + SET_ASIDE}, QDir::Files))
        QFile::rename(folder.filePath(name), folder.filePath(name.chopped(SET_ASIDE.size())));
    refresh();
}

void PhotoFolder::removeIf(const std::function<bool(const PhotoFileName&)>& isStray) {
    _images.removeIf([&](const QString& path) { return isStray(PhotoFileName::parse(path)) && QFile::remove(path); });
}

bool PhotoFolder::markUploaded(const QString& path, const QString& confirmation) {
    const qsizetype place = _images.indexOf(path);
    if (place < 0 || !QFile::exists(path))
        return false;

    QString uploaded = PhotoFileName::uploadedPath(path, confirmation);
    if (uploaded == path)
        return true;
    // A photo named by an older numbering may hold the name. It stays, and this one takes a free number, which the
    // portal does not read. Anything else in the way fails the rename.
    if (QFileInfo(uploaded).isFile())
        uploaded = PhotoFileName::renumberedPath(uploaded);
    if (!QFile::rename(path, uploaded))
        return false;
    _images[place] = uploaded;
    return true;
}
