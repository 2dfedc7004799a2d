#pragma once

#include <QString>

/// The keys of the properties table.
struct Properties {
    /// When the terms were accepted on this device, in milliseconds since the epoch.
    static constexpr QLatin1StringView MOBILE_TERMS_AND_CONDITIONS_ACCEPTED{"mobileTermsAndConditionsAccepted"};
    /// The summary's last tab: "", "tasks" or "workorder".
    static constexpr QLatin1StringView SUMMARY_VIEW_STATE{"summaryViewState"};
    /// When the data was last cleared, in milliseconds since the epoch.
    static constexpr QLatin1StringView LAST_DATE_CLEARED{"lastDataCleared"};
};
