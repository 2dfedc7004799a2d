#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

class Dialogs;

/// Hands an address to the device's own browser, viewer, dialler or mail app.
class LinkOpener {
public:
    static constexpr QLatin1StringView NO_APP{"No app on this device can open this link."};

    virtual ~LinkOpener() = default;

    /// Returns whether anything took it.
    virtual bool open(const QUrl& url) = 0;
};

/// On the Linux desktop Qt only reports that xdg-open has started, so a link that nothing on the device can open would
/// pass for opened. xdg-open runs apart from the app, so that it and what it starts outlive the app, and leaves a mark
/// when it fails, on which the rep is told with `NO_APP`.
class SystemLinkOpener : public QObject, public LinkOpener {
public:
    explicit SystemLinkOpener(Dialogs& dialogs, QString opener = QStandardPaths::findExecutable("xdg-open"));

    bool open(const QUrl& url) override;

private:
    void _onMarks_changeHandler();

    Dialogs& _dialogs;
    const QString _opener;
    QTemporaryDir _marks;
    QFileSystemWatcher _watcher;
    int _opened = 0;
};
