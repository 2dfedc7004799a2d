#pragma once

#include <QString>

struct SharedFile {
    QString path;
    QString text;     ///< Goes with the file, where the device's share sheet takes one.
    QString mimeType; ///< Narrows the choice of apps, where the device does not go by the file itself.
};

/// Hands a local file on. The service itself tells the rep when that fails.
class ShareService {
public:
    virtual ~ShareService() = default;

    virtual bool isSupported() const = 0;
    /// Shows the file in another app.
    virtual void open(const SharedFile& file) = 0;
    /// Gives a copy to wherever the rep chooses.
    virtual void share(const SharedFile& file) = 0;
};
