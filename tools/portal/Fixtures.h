#pragma once

#include "portal/Office.h"

#include <QHash>

namespace portal {

/// The text of a file below fixtures/.
[[nodiscard]] QString fixture(const QString& path);

/// Replaces each `{{name}}` by its value, which the caller has escaped as needed.
[[nodiscard]] QString fillIn(const QString& text, const QHash<QString, QString>& values);

/// A list of fixtures/choices.json, in the portal's notation.
[[nodiscard]] QStringList choices(const QString& name);

/// The demo reps, visits and documents.
[[nodiscard]] Office demoOffice();

} // namespace portal
