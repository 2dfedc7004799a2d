#include "support/Sandbox.h"

#include <unistd.h>

#include <ctime>

Sandbox::Sandbox() {
    const QByteArray home = _home.path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", home);
    // Named, not left to default: some libraries (Mesa's shader cache) would find the real home without them.
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_STATE_HOME", home + "/.local/state");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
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
