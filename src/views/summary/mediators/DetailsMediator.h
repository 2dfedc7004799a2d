/*
 * Declares the mediator that exposes one visit's facts to QML. It holds two views of the visit:
 * the pointer, which decides whether there is a visit and a position, and the VisitFacts, which
 * setView() derives from it.
 */
#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/summary/mediators/VisitFacts.h"

class LinkOpener;
class SelectedScheduleModel;

/// The summary's first tab. While nothing is selected it keeps to the visit that the summary was opened for.
class DetailsMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasVisit READ hasVisit NOTIFY changed)
    Q_PROPERTY(VisitFacts visit MEMBER _visit NOTIFY changed)
    Q_PROPERTY(bool canReschedule READ canReschedule NOTIFY changed)
    Q_PROPERTY(bool hasPosition READ hasPosition NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    // The model, the settings and the link opener are held by reference, so they must outlive the
    // mediator.
    DetailsMediator(MediatorContext& context, const SelectedScheduleModel& scheduleModel, const AppSettings& settings,
                    LinkOpener& links)
        : ViewMediatorBase(context), _scheduleModel(scheduleModel), _settings(settings), _links(links) {}

    bool hasVisit() const { return _schedule != nullptr; }
    bool canReschedule() const;
    bool hasPosition() const;

    Q_INVOKABLE void openTeam();
    Q_INVOKABLE void openMaterials();
    Q_INVOKABLE void reschedule();
    Q_INVOKABLE void openMap();

protected:
    void onRegister() override;
    // The screen's data is the first value of _schedule; it may be null, and hasVisit() is then
    // false until something is selected.
    void setViewOnce() override { _schedule = viewData<SchedulePtr>(); }
    void setView() override;

private:
    const SelectedScheduleModel& _scheduleModel;
    const AppSettings& _settings;
    LinkOpener& _links;
    SchedulePtr _schedule;
    // Holds default values until setView() has found a visit.
    VisitFacts _visit;
    QString _errorText;
};
