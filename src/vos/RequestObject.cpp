/*
 * Writes doubles into a request as plain decimal text, so 7.50 goes out as 7.5.
 */
#include "vos/RequestObject.h"

#include <QLocale>

#include <cmath>

void RequestObject::set(const QString& key, double value) {
    set(key, numberToText(value));
}

QString numberToText(double value) {
    return std::isnan(value) ? "NaN" : QString::number(value, 'f', QLocale::FloatingPointShortest);
}
