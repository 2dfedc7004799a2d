#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The registry of the icons that list rows show. Each has a Small, a Medium and a Large rendition.
class ImagesUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// The picture of a key such as "hamburgerSmall"; empty when there is none.
    Q_INVOKABLE static QUrl getImage(const QString& key);
    /// The rendition that suits the density class; empty when there is no icon of that name.
    Q_INVOKABLE static QUrl getImageByNameAndSize(const QString& name, int dpi);
    /// The edge, in device pixels, at which rows show an icon.
    Q_INVOKABLE static int getSizeBySize(int dpi);
};
