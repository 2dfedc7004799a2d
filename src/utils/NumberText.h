#pragma once

#include <QString>

/// How a number that the portal gave is written on a screen.
struct NumberText {
    NumberText() = delete;

    /// As many decimals as it has, then the unit. Empty for a number that the portal did not give.
    static QString of(double value, const QString& unit = {});
};
