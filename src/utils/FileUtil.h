#pragma once

#include "platform/DeviceInfo.h"

#include <QDir>

#include <optional>

/// Where the app's files are, and how they are written.
class FileUtil {
public:
    explicit FileUtil(const DeviceInfo& device) : _base(device.documentsDirectory()) {}

    /// The user's documents directory, below which every local file lies.
    QDir getFileLocationBase() const { return _base; }
    QString resolvePath(const QString& relativePath) const { return _base.filePath(relativePath); }

    /// None when the file cannot be read to its end.
    static std::optional<QByteArray> readFile(const QString& path);

    /// Writes a file whole or not at all, making its folder first.
    [[nodiscard]] static bool writeFile(const QString& path, const QByteArray& content);

private:
    QDir _base;
};
