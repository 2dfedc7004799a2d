/*
 * Lists one folder at a time, and either descends or reports a choice, depending on the entry
 * picked.
 */
#include "views/device/FolderSheet.h"

FolderSheet::FolderSheet(const QString& folder, QStringList patterns) : _patterns(std::move(patterns)) {
    setFolder(folder);
}

void FolderSheet::setFolder(const QString& folder) {
    _folder = QDir(QDir::cleanPath(folder));
    _folder.setSorting(QDir::Name | QDir::IgnoreCase);
    _entries = _folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The slash is how pick tells a folder from a file.
    for (QString& name : _entries)
        name += '/';
    // An empty pattern list would match every file, so the listing is skipped.
    if (!_patterns.isEmpty())
        _entries += _folder.entryList(_patterns, QDir::Files);
    emit folderChanged();
}

void FolderSheet::pick(const QString& entry) {
    if (entry.endsWith('/'))
        setFolder(_folder.filePath(entry));
    else
        choose(_folder.filePath(entry));
}
