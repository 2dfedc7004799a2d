/*
 * Opens a file with the desktop's opener, or shares it by letting the rep choose a folder and
 * writing a copy there. Both paths first check that the file exists, and outcomes the rep must
 * know of are shown as toasts.
 */
#include "views/device/DesktopShareService.h"

#include "utils/FileUtil.h"
#include "views/device/AppWindow.h"
#include "views/device/FolderSheet.h"

void DesktopShareService::open(const SharedFile& file) {
    if (_isOnDevice(file) && !_opener.open(QUrl::fromLocalFile(file.path)))
        _tell("No app on this device can open this file.");
}

void DesktopShareService::share(const SharedFile& file) {
    if (!_isOnDevice(file))
        return;
    // Given no patterns, the sheet lists folders only.
    auto* sheet = new FolderSheet(QDir::homePath());
    // The choice comes after this method has returned, so the lambda keeps its own copy of the
    // file's details.
    connect(sheet, &Sheet::chosen, this, [this, file](const QString& folder) { _saveCopy(file.path, folder); });
    _window.open(sheet, "FileDialogOverlay",
                 {{"heading", "Save a Copy"}, {"acceptLabel", "Save Here"}, {"emptyText", "No folders in this one"}});
}

bool DesktopShareService::_isOnDevice(const SharedFile& file) {
    // False for a folder as well as for a missing path.
    const bool exists = QFileInfo(file.path).isFile();
    if (!exists)
        _tell("This file is not on the device yet.");
    return exists;
}

void DesktopShareService::_saveCopy(const QString& path, const QString& folder) {
    const QString copy = FileUtil::freePath(folder, QFileInfo(path).fileName());
    QFile original(path);
    // The original is read whole into memory, and only if it could be opened.
    const bool saved = original.open(QIODevice::ReadOnly) && FileUtil::writeFile(copy, original.readAll());
    _tell(saved ? "Saved as " + QDir::toNativeSeparators(copy) : "The copy could not be saved in that folder.");
}

void DesktopShareService::_tell(const QString& text) {
    _dialogs.toast(text, std::chrono::seconds(4));
}
