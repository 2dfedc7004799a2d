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
    /// When the extension that the rep was granted ends by the wall clock, in milliseconds since the epoch. None while
    /// none runs. The keys below it go with it.
    static constexpr QLatin1StringView CLEAR_EXTENSION{"clearExtensionEnds"};
    /// The id of the device's start on which the extension was granted.
    static constexpr QLatin1StringView CLEAR_EXTENSION_BOOT{"clearExtensionEnds/boot"};
    /// When the extension ends by the time since that start, in milliseconds.
    static constexpr QLatin1StringView CLEAR_EXTENSION_ENDS_SINCE_BOOT{"clearExtensionEnds/sinceBoot"};
    /// The day whose clear at four o'clock has come last, as 2031-12-31, by the clock of then. Until the day cleared is
    /// as late, that clear is still to run, whatever the clock says after a restart.
    static constexpr QLatin1StringView DAY_DUE{"dayDue"};
    /// The day whose clear at four o'clock has run last, or that was cleared after four o'clock, as 2031-12-31, by the
    /// clock of then.
    static constexpr QLatin1StringView DAY_CLEARED{"dayCleared"};
    /// Written with a clear's rows, and deleted once the cleared visits' folders have gone: while it stands, the files
    /// in them belong to no visit. When that clear was made, in milliseconds since the epoch.
    static constexpr QLatin1StringView FILES_TO_DELETE{"filesToDelete"};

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
