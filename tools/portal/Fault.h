#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace portal {

enum class Fault {
    // The portal does not act on the request.
    ErrorReply,
    ErrorOccured,
    Http500,
    Redirect,
    WifiPage,
    DropBefore,
    Silence,
    // The portal acts on the request; only the reply suffers.
    Garbage,
    CutOff,
    DropAfter,
    Delay,
    Hold,
};

[[nodiscard]] bool preventsAction(Fault fault);

[[nodiscard]] QString faultName(Fault fault);
[[nodiscard]] QStringList faultNames();
[[nodiscard]] std::optional<Fault> faultNamed(const QString& name);

} // namespace portal
