#include "support/Sandbox.h"

#include <unistd.h>

#include <ctime>

Sandbox::Sandbox() {
    const QByteArray home = _home.path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", home);
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "DISPLAY", "WAYLAND_DISPLAY"})
        qunsetenv(name);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // Away from UTC and with daylight saving, so that a mix-up of local time shows.
    qputenv("TZ", "CST6CDT,M3.2.0,M11.1.0");
    tzset();
}
