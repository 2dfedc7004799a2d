#pragma once

#include "models/ScheduleUpload.h"
#include "models/SchedulesModel.h"
#include "models/SelectedScheduleModel.h"
#include "views/mediators/ViewMediatorBase.h"

/// Shows the confirmation number, and then deletes the visit from the device: but only one that the portal has whole.
class UploadCompleteMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool delivered MEMBER _delivered NOTIFY changed)
    Q_PROPERTY(QString confirmation MEMBER _confirmation NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
    Q_PROPERTY(bool closed MEMBER _closed NOTIFY changed)
public:
    UploadCompleteMediator(MediatorContext& context, const ScheduleUpload& upload, SelectedScheduleModel& scheduleModel,
                           SchedulesModel& schedulesModel)
        : ViewMediatorBase(context), _upload(upload), _scheduleModel(scheduleModel), _schedulesModel(schedulesModel) {}

    QString message() const;

    Q_INVOKABLE void complete();
    /// Deletes nothing: the way out when the visit cannot be deleted.
    Q_INVOKABLE void leave();

protected:
    void setViewOnce() override;

private:
    const ScheduleUpload& _upload;
    SelectedScheduleModel& _scheduleModel;
    SchedulesModel& _schedulesModel;
    QString _confirmation;
    QString _errorText;
    bool _delivered = false;
    bool _closed = false;
};
