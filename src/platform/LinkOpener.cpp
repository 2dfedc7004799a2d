#include "platform/LinkOpener.h"

#include <QDesktopServices>

bool SystemLinkOpener::open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
