/*
 * Writes plain digits, never an exponent, with the fewest decimals that still read back as the
 * same value.
 */
#include "utils/NumberText.h"

#include <QLocale>

#include <cmath>

QString NumberText::of(double value, const QString& unit) {
    return std::isfinite(value) ? QString::number(value, 'f', QLocale::FloatingPointShortest) + unit : QString();
}
