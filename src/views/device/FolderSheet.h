#pragma once

#include "views/device/Sheet.h"

#include <QDir>

/// A sheet on which the rep walks the device's folders, to choose a file or a folder.
class FolderSheet : public Sheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(bool atRoot READ isAtRoot NOTIFY folderChanged)
    /// The names in the folder: folders first, each ending in a slash, and then the files that the patterns match.
    Q_PROPERTY(QStringList entries MEMBER _entries NOTIFY folderChanged)
public:
    /// Without patterns no files are listed.
    explicit FolderSheet(const QString& folder, QStringList patterns = {});

    QString folder() const { return _folder.path(); }
    void setFolder(const QString& folder);
    bool isAtRoot() const { return _folder.isRoot(); }

    /// Goes into a folder, or chooses a file.
    Q_INVOKABLE void pick(const QString& entry);

signals:
    void folderChanged();

private:
    QDir _folder;
    QStringList _patterns;
    QStringList _entries;
};
