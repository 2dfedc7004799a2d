#pragma once

#include "platform/Dialogs.h"
#include "platform/LinkOpener.h"
#include "platform/ShareService.h"

#include <QObject>

class AppWindow;

/// A desktop has no share sheet: it opens a file with its own opener, and shares by saving a copy.
class DesktopShareService : public QObject, public ShareService {
public:
    DesktopShareService(AppWindow& window, LinkOpener& opener, Dialogs& dialogs)
        : _window(window), _opener(opener), _dialogs(dialogs) {}

    bool isSupported() const override { return true; }
    void open(const SharedFile& file) override;
    void share(const SharedFile& file) override;

private:
    bool _isOnDevice(const SharedFile& file);
    void _saveCopy(const QString& path, const QString& folder);
    void _tell(const QString& text);

    AppWindow& _window;
    LinkOpener& _opener;
    Dialogs& _dialogs;
};
