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

    /// The path of `name` in the folder, as "name (2).ext" and so on when a file already has it.
    static QString freePath(const QDir& folder, const QString& name);

private:
    QDir _base;
};
