/*
 * Turns faults into names and back by their position, so the list here must match the enum entry
 * for entry; preventsAction likewise relies on all faults up to Silence standing first.
 */
#include "portal/Fault.h"

namespace portal {

bool preventsAction(Fault fault) {
    return fault <= Fault::Silence;
}

QStringList faultNames() {
    // In the order of the enum.
    return {"error",   "error-occured", "http-500", "redirect",   "wifi-page", "drop-before",
            "silence", "garbage",       "cut-off",  "drop-after", "delay",     "hold"};
}

QString faultName(Fault fault) {
    return faultNames().at(static_cast<int>(fault));
}

std::optional<Fault> faultNamed(const QString& name) {
    const qsizetype index = faultNames().indexOf(name);
    return index < 0 ? std::nullopt : std::optional(static_cast<Fault>(index));
}

} // namespace portal
