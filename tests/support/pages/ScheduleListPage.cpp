/*
 * Finds visits in the schedule list and taps them, reading the list's own model to learn where a
 * visit stands. Tapping and downloading go through row(), which opens a closed date, scrolls and
 * hands back the item on screen.
 */
#include "support/pages/ScheduleListPage.h"

#include "views/renderers/RowModel.h"
#include "vos/ScheduleVO.h"

#include <stdexcept>

void ScheduleListPage::waitUntilIdle() {
    _test.waitForView("ScheduleListView");
    _test.waitFor("the list", [this] { return !_test.isShown("busyIndicator"); });
    _test.settle();
}

QList<ListRow> ScheduleListPage::rows() {
    const RowModel* model = _test.item("list")->property("rows").value<RowModel*>();
    QList<ListRow> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->data(model->index(row), Qt::UserRole).value<ListRow>();
    return rows;
}

QQuickItem* ScheduleListPage::row(const SchedulePtr& visit) {
    QQuickItem* list = _test.item("list");
    // Looks the visit up by its path afresh at each use, since opening a date changes the rows and
    // with them the positions.
    const auto place = [&] {
        const QList<ListRow> all = rows();
        const auto found = std::ranges::find(all, visit->path(), &ListRow::key);
        return found == all.end() ? -1 : int(found - all.begin());
    };
    if (place() < 0)
        _test.tapText(visit->currentSchedule.toString("MMM dd") + " (");

    constexpr int CONTAIN = 4; // ListView.Contain
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, place()), Q_ARG(int, CONTAIN));
    _test.settle();
    QQuickItem* found = nullptr;
    // A ListView creates items just for the rows in and around its view, so the scrolling and
    // settling must come first, or this gives null.
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, place()));
    if (!found)
        throw std::runtime_error("The list does not show " + visit->projectName.toStdString());
    return found;
}

void ScheduleListPage::download(const ScheduleList& visits) {
    _test.tap("addToQueueButton");
    for (const SchedulePtr& visit : visits)
        tapVisit(visit);
    _test.tap("completeButton");
}
