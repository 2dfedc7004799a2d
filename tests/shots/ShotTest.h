#pragma once

#include "support/DeviceTest.h"

#include <optional>

/// A walk through some screens that looks at each in every size of window.
class ShotTest : public DeviceTest {
protected:
    /// Checks the layout of what is showing at four sizes. Under `./dev shots` it also writes the pictures.
    void shot(const QString& name);
    /// Marks the portal's words in every visit before the app first sees them, and has every shot after that check
    /// that the screen shows them by the one rule, and nothing else as if it were the portal's.
    /// `madeUp` are words of the portal's that it makes up from a visit's state, which carry no marks.
    void markPortalWords(const QStringList& madeUp);

private:
    std::optional<QStringList> _unmarkedWords;
};
