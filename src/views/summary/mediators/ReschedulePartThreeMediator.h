#pragma once

#include "views/device/WebPage.h"
#include "views/mediators/VisitRequestMediator.h"

#include <optional>

/// Shows the portal's terms. Accepting them sends the confirmation, or the new date, that the screen was opened with.
class ReschedulePartThreeMediator : public VisitRequestMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(WebPage* page READ page CONSTANT)
public:
    ReschedulePartThreeMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel)
        : VisitRequestMediator(context, scheduleModel) {}

    WebPage* page() { return &_page; }

    Q_INVOKABLE void accept();
    bool loading() const override { return VisitRequestMediator::loading() || _refusal.has_value(); }

protected:
    void onRegister() override;
    void setViewOnce() override;
    void setView() override;
    bool isPrepared(const ScheduleVO& schedule) const override;
    void showRefusal(const QString& text) override;

private:
    void _moveToSummary();
    void _onList_reloadHandler();

    WebPage _page;
    /// What the portal said to the last send, held back until the list that is reloaded after it has come.
    std::optional<QString> _refusal;
};
