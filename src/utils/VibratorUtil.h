#pragma once

#include "platform/Vibrator.h"

class VibratorUtil {
public:
    static constexpr std::chrono::milliseconds SHORT{400};
    static constexpr std::chrono::milliseconds LONG{1000};

    explicit VibratorUtil(Vibrator& vibrator) : _vibrator(vibrator) {}

    /// Does nothing on a device that cannot.
    void vibrate(std::chrono::milliseconds duration) const {
        if (_vibrator.isSupported())
            _vibrator.vibrate(duration);
    }

private:
    Vibrator& _vibrator;
};
