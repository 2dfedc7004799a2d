#pragma once

#include "vos/ErrorTO.h"

#include <optional>

class QDir;

/// The files of an error report, "log.txt" and "error.zip", which each report writes anew.
class ErrorReport {
public:
    ErrorReport() = delete;

    /// Lists `rows` in the log, and packs that behind those screenshots of `errors` that can be found.
    /// Gives the archive's path, or none when it could not be written.
    [[nodiscard]] static std::optional<QString> write(const QDir& folder, const QList<ErrorTO>& rows,
                                                      const QList<ErrorTO>& errors);
};
