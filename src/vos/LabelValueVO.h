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
    /// A stored choice: the one offered with this `data` or, once the portal offers it no more, one that keeps its
    /// code, which then also stands in for its label. None for the empty text.
    static std::optional<LabelValueVO> keptByData(const QList<LabelValueVO>& choices, const QString& data) {
        if (data.isEmpty())
            return std::nullopt;
        return findByData(choices, data).value_or(LabelValueVO{.label = data, .data = data});
    }

    DRAVLIN_FIELDS(LabelValueVO, label, data)
};
