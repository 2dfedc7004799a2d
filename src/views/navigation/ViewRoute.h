#pragma once

#include "vos/Showing.h"
#include "vos/ViewData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A view's name and the data to open it with.
struct ViewRoute {
    Q_GADGET
    QML_ANONYMOUS
public:
    QString view;
    ViewData data;
    Showing showing = 0; ///< Its place on the stack; none for a tab.
};
