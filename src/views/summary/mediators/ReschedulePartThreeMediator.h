#pragma once

#include "views/device/WebPage.h"
#include "views/mediators/VisitRequestMediator.h"

#include <optional>

class LinkOpener;

/// Shows the portal's terms. Accepting them sends the confirmation, or the new date, that the screen was opened with.
class ReschedulePartThreeMediator : public VisitRequestMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(WebPage* page READ page CONSTANT)
public:
    ReschedulePartThreeMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel, LinkOpener& links)
        : VisitRequestMediator(context, scheduleModel), _links(links) {}

    WebPage* page() { return &_page; }

    Q_INVOKABLE void accept();
    bool loading() const override { return VisitRequestMediator::loading() || _unanswered.has_value(); }

protected:
    void onRegister() override;
    void setViewOnce() override;
    void setView() override;
    bool isPrepared(const ScheduleVO& schedule) const override;

private:
    void _moveToSummary();
    void _onList_reloadHandler();
    /// Whether the visit, as the portal lists it now, is confirmed or on the date that was sent.
    bool _showsWhatWasSent(const ScheduleVO& schedule) const;

    LinkOpener& _links;
    WebPage _page;
    /// Why the last send had no reply, held back until the list that is reloaded after it shows whether it was taken.
    std::optional<QString> _unanswered;
};
