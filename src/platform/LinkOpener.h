#pragma once

#include <QUrl>

/// Hands an address to the device's own browser, viewer, dialler or mail app.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Returns whether anything took it.
    virtual bool open(const QUrl& url) = 0;
};

class SystemLinkOpener : public LinkOpener {
public:
    bool open(const QUrl& url) override;
};
