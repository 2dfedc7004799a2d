/*
 * Lets callers ask for a vibration without knowing the platform; where it is unsupported, the call
 * does nothing.
 */
#pragma once

#include <chrono>

class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool isSupported() const = 0;
    virtual void vibrate(std::chrono::milliseconds duration) = 0;
};

/// A desktop has nothing to shake.
class UnsupportedVibrator : public Vibrator {
public:
    bool isSupported() const override { return false; }
    void vibrate(std::chrono::milliseconds) override {}
};
