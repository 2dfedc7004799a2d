#pragma once

#include <QStringList>

#include <functional>

class Transaction;
struct PhotoFileName;

/// The photo files of one planogram. Their names say all that is known of them.
class PhotoFolder {
public:
    /// Without a path it holds nothing and takes nothing.
    explicit PhotoFolder(QString path = {});

    /// As last listed. A photo keeps its place when it is marked as uploaded.
    const QStringList& images() const { return _images; }
    /// The rep's own photos of the work, which count towards the planogram's minimum.
    QStringList plainImages() const;
    bool allUploaded() const;
    void refresh();

    /// Returns the new file's path, which is empty when it could not be written.
    [[nodiscard]] QString add(const QByteArray& jpeg, const PhotoFileName& name);
    /// Removes only what is listed here. If the transaction fails the file is back, and wants a `refresh`.
    [[nodiscard]] bool remove(const QString& path, Transaction& transaction);
    /// Puts back the photos that a deletion set aside and a kill kept from ending it.
    void restoreSetAside();
    /// Removes the photos whose names `isStray` picks out.
    void removeIf(const std::function<bool(const PhotoFileName&)>& isStray);
    [[nodiscard]] bool markUploaded(const QString& path, const QString& confirmation);

private:
    QString _path;
    QStringList _images;
};
