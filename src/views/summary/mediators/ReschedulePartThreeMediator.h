#pragma once

#include "views/device/WebPage.h"
#include "views/mediators/VisitRequestMediator.h"

class LinkOpener;

/// Shows the portal's terms. Accepting them sends the confirmation, or the new date, that the screen was opened with.
class ReschedulePartThreeMediator : public VisitRequestMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(WebPage* page READ page CONSTANT)
public:
    ReschedulePartThreeMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel, LinkOpener& links)
        : VisitRequestMediator(context, scheduleModel, SendStep::Reschedule), _links(links) {}

    WebPage* page() { return &_page; }

    Q_INVOKABLE void accept();

protected:
    void onRegister() override;
    void setViewOnce() override;
    void setView() override;
    bool isPrepared(const ScheduleVO& schedule) const override;

private:
    void _moveToSummary();

    LinkOpener& _links;
    WebPage _page;
};
