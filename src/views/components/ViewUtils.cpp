#include "views/components/ViewUtils.h"

#include "platform/LinkOpener.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

QRectF ViewUtils::nudgePopup(const QSizeF& view, const QRectF& button, qreal width, qreal arrowHeight) {
    const qreal x = std::ceil((view.width() - width) / 2);
    if (button.top() < view.height() / 2) {
        const qreal top = button.bottom() + arrowHeight;
        return {x, top, width, std::trunc(view.height() - top)};
    }
    const qreal height = std::trunc(button.top() - button.height() - arrowHeight);
    return {x, button.top() - arrowHeight - height, width, height};
}

QString ViewUtils::numberText(double value, const QString& unit) {
    return std::isfinite(value) ? QString::number(value, 'f', QLocale::FloatingPointShortest) + unit : QString();
}

QUrl ViewUtils::contactLink(const QString& scheme, const QString& address) {
    return {scheme + ':' + QUrl::toPercentEncoding(address, "@+()")};
}

QString ViewUtils::getMimeTypeByExtension(const QString& extension) {
    static const QHash<QString, QString> types{{"txt", "text/plain"},
                                               {"text", "text/plain"},
                                               {"jpg", "image/*"},
                                               {"jpeg", "image/*"},
                                               {"png", "image/*"},
                                               {"gif", "image/*"},
                                               {"svg", "image/*"},
                                               {"pdf", "application/pdf"},
                                               {"doc", "application/msword"},
                                               {"docx", "application/msword"},
                                               {"mp3", "audio/mp3"},
                                               {"mp4", "video/*"}};
    return types.value(extension.toLower(), "application/*");
}

bool ViewUtils::openDocument(const QString& path, LinkOpener& links) {
    const QString known = getMimeTypeByExtension(QFileInfo(path).suffix());
    const QString type = known.startsWith("application/") ? known : "application/*";
    // Encoded, or a '#' or ';' in a file's name would add fields of its own to the intent.
    return links.open(QUrl("intent://" + QUrl::toPercentEncoding(path, "/") +
                           "#Intent;scheme=file;action=android.intent.action.VIEW;type=" + type + ";end"));
}

QString ViewUtils::openLink(const QUrl& link, LinkOpener& links) {
    return links.open(link) ? QString() : "No app on this device can open this link.";
}
