/*
 * Fills a row list from the selected visit, describes a planogram as a row of status lines, and
 * opens the planogram at a given row. The selection goes through the planogram model before the
 * view changes, so a failed selection leaves the user on the list with an error. A visit that is
 * absent or has no details gives an empty list.
 */
#include "views/workorders/mediators/PlanogramListMediator.h"

#include "utils/FormUtil.h"
#include "views/components/PortalText.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

void PlanogramListMediator::setView() {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    _planograms->setItems(schedule && schedule->details ? schedule->details->planograms : QList<PlanogramPtr>());
}

void PlanogramListMediator::open(int row) {
    // A row outside the list gives a null pointer here, so it is ignored.
    const PlanogramPtr planogram = _planograms->items().value(row);
    if (!planogram)
        return;

    if (_planogramModel.setSelectedPlanogram(planogram)) {
        stateModel.moveToView(ViewTitles::PLANOGRAM_VIEW, planogram);
    } else {
        _errorText = "The work on this planogram could not be read from the device.";
        emit changed();
    }
}

void PlanogramListMediator::onHomeButton_clickHandler() {
    stateModel.popAll(ViewTitles::SUMMARY_VIEW);
}

ListRow PlanogramListMediator::_describe(const PlanogramPtr& planogram) {
    // With the status "Open", images done and the rest not, the message has four lines: Open,
    // Images: Complete, Questions: Incomplete, Forms: Incomplete.
    const auto line = [](const QString& part, bool complete) {
        return '\n' + part + (complete ? ": Complete" : ": Incomplete");
    };
    return {.label = PortalText::shown(planogram->planoDescription),
            .message = PortalText::shown(planogram->pogStatus) + line("Images", planogram->imagesComplete) +
                       line("Questions", planogram->questionsComplete) +
                       line("Forms", FormUtil::isAllFormsComplete(planogram)),
            .decorator = "arrowRight",
            .ownWords = true};
}
