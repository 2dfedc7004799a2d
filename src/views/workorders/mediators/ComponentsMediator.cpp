/*
 * Shows the shipment details of the visit and sends the rep's confirmation. The details are
 * requested on opening if they are needed, setView() copies them into the shown fields, and the
 * listener for the verdict leaves the screen.
 */
#include "views/workorders/mediators/ComponentsMediator.h"

#include "events/ModelUpdateEvent.h"
#include "views/workorders/mediators/StoreAddress.h"
#include "vos/ComponentsDataVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

void ComponentsMediator::confirm() {
    send([this] { scheduleModel.confirmShipment(showing()); });
}

void ComponentsMediator::onRegister() {
    VisitRequestMediator::onRegister();
    listenForData();
    listenForVerdict([this] { leave(ViewTitles::COMPONENTS_VIEW); });
}

void ComponentsMediator::setViewOnce() {
    // A shipment already confirmed, or details already at hand, need no request.
    if (schedule() && !isDone(*schedule()) && !schedule()->componentsData)
        scheduleModel.getConfirmShipmentData();
}

void ComponentsMediator::setView() {
    const ComponentsDataPtr data = schedule() ? schedule()->componentsData : nullptr;
    if (!data) {
        // The rep sees dashes until there are details to show.
        _storeNumber = _storeAddress = _projectId = _projectName = "--";
        return;
    }
    _receiptDetails = data->componentsReceiptDetails;
    _storeNumber = QString::number(data->storeNumber);
    _storeAddress = storeAddressOf(*data);
    _projectId = QString::number(data->projectId);
    _projectName = data->projectName;
}

bool ComponentsMediator::isDone(const ScheduleVO& schedule) const {
    return schedule.shipPopKitComplete;
}
