#pragma once

#include "support/DeviceTest.h"

/// A walk through some screens that looks at each in every size of window.
class ShotTest : public DeviceTest {
protected:
    /// Checks the layout of what is showing at four sizes. Under `./dev shots` it also writes the pictures.
    void shot(const QString& name);
};
