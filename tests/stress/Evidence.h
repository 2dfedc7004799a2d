#pragma once

#include "portal/Request.h"

#include <QStringList>

/// The parts of an upload among these requests, each as a text that holds all that it carried.
QStringList uploadPartsOf(const QList<portal::Request>& requests);

/// The tables that hold a visit and the work on it.
const QStringList& workTables();

/// Every file below a folder, hidden ones too. Links are not followed.
QStringList filesBelow(const QString& folder);

/// Short, and different for different bytes.
QString digestOf(const QByteArray& bytes);
QString digestOfFile(const QString& path);
