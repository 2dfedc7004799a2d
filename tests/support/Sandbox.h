#pragma once

#include <QTemporaryDir>

/// Cuts the process off from the user's display, folders and keychain. Make it before the QGuiApplication.
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir _home;
};
