#pragma once

#include "vos/Fields.h"

#include <optional>

/// One entry of a choice list.
struct LabelValueVO {
    QString label; ///< What the rep reads.
    QString data;  ///< What is stored and sent.

    bool operator==(const LabelValueVO&) const = default;

    /// The first choice with this `data`. The empty text stands for "none chosen", and matches nothing.
    static std::optional<LabelValueVO> findByData(const QList<LabelValueVO>& choices, const QString& data) {
        for (const LabelValueVO& choice : choices) {
            if (!data.isEmpty() && choice.data == data)
                return choice;
        }
        return std::nullopt;
    }

    DRAVLIN_FIELDS(LabelValueVO, label, data)
};
