#pragma once

#include "views/components/ChoiceModel.h"
#include "views/mediators/VisitRequestMediator.h"

/// Collects a visit's new date, the reason and a comment. They are kept on the visit until the portal has taken them.
class ReschedulePartTwoMediator : public VisitRequestMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasData READ hasData NOTIFY changed)
    /// Why no dates can be chosen, once a fetch has ended without them; while one runs, the busy indicator says enough.
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    /// Whether the notice is the portal's refusal rather than the want of a connection.
    Q_PROPERTY(bool refused READ refused NOTIFY changed)
    Q_PROPERTY(ChoiceModel* dates MEMBER _dates CONSTANT)
    Q_PROPERTY(ChoiceModel* reasons MEMBER _reasons CONSTANT)
    Q_PROPERTY(bool onlyDateTaken MEMBER _onlyDateTaken NOTIFY changed)
    Q_PROPERTY(QString comment READ comment NOTIFY changed)
    Q_PROPERTY(QString dateError MEMBER _dateError NOTIFY changed)
    Q_PROPERTY(QString reasonError MEMBER _reasonError NOTIFY changed)
public:
    ReschedulePartTwoMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel);

    bool hasData() const;
    QString notice() const;
    bool refused() const { return !_refusal.isEmpty(); }
    QString comment() const;

    Q_INVOKABLE void editComment(const QString& prompt);
    Q_INVOKABLE void submit();

protected:
    void onRegister() override;
    void setViewOnce() override;
    void setView() override;
    bool isPrepared(const ScheduleVO& /*schedule*/) const override { return hasData(); }

private:
    void _onDates_pickedHandler(int place);
    void _onReasons_pickedHandler(int place);

    ChoiceModel* _dates = new ChoiceModel(this);
    ChoiceModel* _reasons = new ChoiceModel(this);
    bool _onlyDateTaken = false;
    QString _dateError;
    QString _reasonError;
    /// What the portal said when it refused the dates.
    QString _refusal;
};
