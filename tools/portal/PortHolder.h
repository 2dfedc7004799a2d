#pragma once

#include <QString>

namespace portal {

/// Why the stand-in cannot listen on a port of 127.0.0.1 that another program holds, in one line. It names that
/// program and its process where this user may see them in `proc` (the system's process folder), and otherwise its
/// user and a command that finds it.
[[nodiscard]] QString heldPortMessage(quint16 port, const QString& proc = "/proc");

} // namespace portal
