#pragma once

#include <QMap>
#include <QString>

/// The keys and values of one request to the portal. Their order does not matter to it.
class RequestObject {
public:
    void set(const QString& key, const QString& value) { _pairs.insert(key, value); }
    void set(const QString& key, int value) { set(key, QString::number(value)); }
    void set(const QString& key, double value);
    void remove(const QString& key) { _pairs.remove(key); }

    bool contains(const QString& key) const { return _pairs.contains(key); }
    QString value(const QString& key) const { return _pairs.value(key); }
    const QMap<QString, QString>& pairs() const { return _pairs; }

private:
    QMap<QString, QString> _pairs;
};

/// A number in the shortest plain form that reads back, whatever the locale. Not-a-number is "NaN".
QString numberToText(double value);
