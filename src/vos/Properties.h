#pragma once

#include "vos/Keys.h"

#include <QString>

/// The keys of the properties table.
struct Properties {
    /// When the terms were accepted on this device, in milliseconds since the epoch.
    static constexpr QLatin1StringView MOBILE_TERMS_AND_CONDITIONS_ACCEPTED{"mobileTermsAndConditionsAccepted"};
    /// The summary's last tab: "", "tasks" or "workorder".
    static constexpr QLatin1StringView SUMMARY_VIEW_STATE{"summaryViewState"};
    /// When the data was last cleared, in milliseconds since the epoch.
    static constexpr QLatin1StringView LAST_DATE_CLEARED{"lastDataCleared"};
    /// Written with a clear's rows, and deleted once the cleared visits' folders have gone: while it stands, the files
    /// in them belong to no visit. When that clear was made, in milliseconds since the epoch.
    static constexpr QLatin1StringView FILES_TO_DELETE{"filesToDelete"};
    /// When the extension that the rep was granted ends, in milliseconds since the epoch. None while none runs.
    static constexpr QLatin1StringView CLEAR_EXTENSION_ENDS{"clearExtensionEnds"};

    /// Below it, each visit's workorder confirmation number, under the visit's five ids.
    static constexpr QLatin1StringView WORKORDER_CONFIRMATIONS{"workorderConfirmation"};
    static QString workorderConfirmation(const ScheduleKey& key) {
        return QString("%1/%2/%3/%4/%5/%6")
            .arg(WORKORDER_CONFIRMATIONS)
            .arg(key.retailerId)
            .arg(key.divisionId)
            .arg(key.storeId)
            .arg(key.projectId)
            .arg(key.orderControlId);
    }
};
