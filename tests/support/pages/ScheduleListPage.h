#pragma once

#include "support/ScreenTest.h"
#include "views/renderers/ListRow.h"

/// Drives the schedule list by taps.
class ScheduleListPage {
public:
    explicit ScheduleListPage(ScreenTest& test) : _test(test) {}

    /// Waits until the list is on top and neither it nor a download run is loading.
    void waitUntilIdle();
    /// Every row as the list would show it, in view or not.
    QList<ListRow> rows();
    /// The visit's row, scrolled into view. Opens its date if that is closed.
    QQuickItem* row(const SchedulePtr& visit);
    /// Opens the visit, or marks it in queue mode.
    void tapVisit(const SchedulePtr& visit) { _test.tap(row(visit)); }
    void tapUpload(const SchedulePtr& visit) { _test.tap(_test.item("decoratorButton", row(visit))); }
    /// Marks visits that are shown together and starts their download, without waiting for it.
    void download(const ScheduleList& visits);

private:
    ScreenTest& _test;
};
