#pragma once

#include <QDate>
#include <QList>
#include <QString>

struct ScheduleVO;

/// One step of a visit.
struct WorkorderMenuItem {
    QString label;
    QString message;
    bool enabled = false;
    QString gotoValue; ///< The title of its screen.
    QString icon;      ///< "accept" when it is done, "x" when not, and none when there is nothing to do.
};

/// The order of a visit's steps: each opens only when those before it are done.
class StepMenu {
public:
    /// For a visit that has its details.
    StepMenu(const ScheduleVO& schedule, QDate today);

    const QList<WorkorderMenuItem>& items() const { return _items; }
    /// Whether the payroll may be entered, or skipped.
    bool payrollEnabled() const { return _items.last().enabled; }

private:
    QList<WorkorderMenuItem> _items;
};
