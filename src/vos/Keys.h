#pragma once

#include <QDateTime>

#include <compare>

/// Identifies a visit. Everything kept for the visit carries it.
struct ScheduleKey {
    int retailerId = 0;
    int divisionId = 0;
    int storeId = 0;
    int projectId = 0;
    int orderControlId = 0;

    ScheduleKey scheduleKey() const { return *this; }
    std::strong_ordering operator<=>(const ScheduleKey&) const = default;
};

/// Identifies one planogram of a visit.
struct PlanogramKey : ScheduleKey {
    int planoId = 0;

    PlanogramKey planogramKey() const { return *this; }
    std::strong_ordering operator<=>(const PlanogramKey&) const = default;
};

/// What a table adds to each of its rows.
struct RowStamp {
    int id = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
};
