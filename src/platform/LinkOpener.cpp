/*
 * Runs the opener through a shell and learns of its failure from a file that the shell leaves in a
 * watched temporary directory.
 */
#include "platform/LinkOpener.h"

#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>

SystemLinkOpener::SystemLinkOpener(Dialogs& dialogs, QString opener) : _dialogs(dialogs), _opener(std::move(opener)) {
    // The watched path doubles as a flag: with nothing watched, open() leaves the link to Qt.
    if (!_opener.isEmpty() && _marks.isValid())
        _watcher.addPath(_marks.path());
    connect(&_watcher, &QFileSystemWatcher::directoryChanged, this, &SystemLinkOpener::_onMarks_changeHandler);
}

bool SystemLinkOpener::open(const QUrl& url) {
    if (_watcher.directories().isEmpty())
        return QDesktopServices::openUrl(url);
    // The link and the mark go as arguments, never as part of the command. What xdg-open says is for no terminal.
    const QString mark = _marks.filePath(QString::number(++_opened));
    // True means that the shell started. A failed opener shows up later, as a mark.
    return QProcess::startDetached(
        "/bin/sh", {"-c", R"("$0" "$1" >/dev/null 2>&1 || : >"$2")", _opener, url.toString(QUrl::FullyEncoded), mark});
}

void SystemLinkOpener::_onMarks_changeHandler() {
    const QDir marks(_marks.path());
    for (const QString& name : marks.entryList(QDir::Files)) {
        // Removing a mark changes the directory again, but that run finds no file and stays
        // silent.
        if (QFile::remove(marks.filePath(name)))
            _dialogs.toast(NO_APP, std::chrono::seconds(5));
    }
}
