#pragma once

#include <QObject>
#include <QRectF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class LinkOpener;

class ViewUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// The room for a callout: centred across the view, below a button in its upper half and above any other.
    Q_INVOKABLE static QRectF nudgePopup(const QSizeF& view, const QRectF& button, qreal width, qreal arrowHeight);

    /// As many decimals as it has, then the unit. Empty for a number that the portal did not give.
    static QString numberText(double value, const QString& unit = {});

    /// A "tel" or "mailto" link. Whatever the address holds stays part of the address.
    static QUrl contactLink(const QString& scheme, const QString& address);

    /// The content type by which the device picks the apps that can take a file.
    static QString getMimeTypeByExtension(const QString& extension);

    /// Hands a local file to Android's viewer. Returns whether anything took it.
    static bool openDocument(const QString& path, LinkOpener& links);

    /// Hands a link to the device's browser or mail app. Gives the text to show when nothing took it.
    [[nodiscard]] static QString openLink(const QUrl& link, LinkOpener& links);
};
