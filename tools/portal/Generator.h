#pragma once

#include "portal/Records.h"

namespace portal {

/// The size of a made-up visit. The numbers are per planogram.
struct VisitSize {
    int planograms = 1;
    int questions = 1; ///< Yes/no questions, each leading to the next.
    int photos = 0;
    QStringList forms; ///< Form codes: pf, inv, of, rf, edf, uf, scanscreen.
    int items = 0;     ///< Per form.
};

/// A visit whose ids follow from `serial` and clash with no demo visit's. It has no team yet.
[[nodiscard]] Visit generateVisit(int serial, const VisitSize& size);

/// The valid UPC-A of a generated form's item; `item` counts from 1.
[[nodiscard]] QString generatedUpc(int item);

} // namespace portal
