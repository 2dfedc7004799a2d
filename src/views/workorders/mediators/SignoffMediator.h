#pragma once

#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/DatabaseConnection.h"
#include "services/remote/DravlinService.h"
#include "views/workorders/mediators/SignoffFormMediator.h"

/// Signs the selected planogram off, or records its date and minutes and leaves the rest to a mass signoff.
class SignoffMediator : public SignoffFormMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ChoiceModel* signoffDates MEMBER _dateChoices CONSTANT)
    /// Without dates on offer none is asked for.
    Q_PROPERTY(bool datesOffered READ datesOffered NOTIFY changed)
    Q_PROPERTY(QString signoffDate READ signoffDate NOTIFY changed)
    Q_PROPERTY(ChoiceModel* minuteChoices MEMBER _minuteChoices CONSTANT)
    Q_PROPERTY(QString minutes READ minutes NOTIFY changed)
    Q_PROPERTY(QString pictures READ pictures NOTIFY changed)
    Q_PROPERTY(bool confirmingSkip MEMBER _confirmingSkip NOTIFY changed)
public:
    SignoffMediator(MediatorContext& context, SelectedPlanogramModel& planogramModel,
                    SelectedScheduleModel& scheduleModel, DatabaseConnection& database, const DravlinService& service);

    QString signoffDate() const { return entries().selectedSignoffDates.value_or(LabelValueVO()).label; }
    bool datesOffered() const;
    QString minutes() const;
    QString pictures() const;

    Q_INVOKABLE void openPhotos();
    void complete() override;
    /// Asks first.
    Q_INVOKABLE void skip();
    Q_INVOKABLE void acceptSkip();
    Q_INVOKABLE void cancelSkip();

protected:
    void setViewOnce() override;

private:
    int _mostMinutes() const;
    bool _hasDate() const;
    QList<Check> _dateAndMinutesChecks() const;
    /// Makes a write to the planogram and stores its visit's new summary, both or neither.
    [[nodiscard]] bool _store(const std::function<bool(const std::optional<LabelValueVO>& date, int minutes)>& write);

    SelectedPlanogramModel& _planogramModel;
    SelectedScheduleModel& _scheduleModel;
    DatabaseConnection& _database;
    const DravlinService& _service;
    PlanogramPtr _planogram;
    ChoiceModel* _dateChoices = new ChoiceModel(this);
    ChoiceModel* _minuteChoices = new ChoiceModel(this);
    bool _confirmingSkip = false;
};
