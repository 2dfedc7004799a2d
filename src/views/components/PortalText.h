#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// How text from the portal is shown. What is stored or sent stays as the portal gave it; only the screen sees this.
class PortalText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// More than a tablet screen can hold. Anything longer is cut there, since laying it all out would stall the
    /// screen and nobody reads it on a phone.
    static constexpr qsizetype SHOWN_LENGTH = 5000;

    /// Without control characters other than line breaks and tabs, cut to SHOWN_LENGTH, and set apart from whatever
    /// stands beside it, so that its writing direction cannot turn the rest of a line around.
    static QString shown(const QString& text);

    Q_INVOKABLE static QString show(const QString& text) { return shown(text); }
};
