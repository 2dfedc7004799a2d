#pragma once

#include <QHash>
#include <QString>

/// The name of the view that each title opens. A title that is not here opens nothing.
struct ScreenTable {
    QHash<QString, QString> views;
};
