#pragma once

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Tells qmllint of QImage, which views pass between mediators and controls.
struct ImageType {
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};
