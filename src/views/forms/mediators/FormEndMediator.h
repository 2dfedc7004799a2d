#pragma once

#include "views/mediators/ViewMediatorBase.h"

class DatabaseConnection;
class SelectedFormModel;
class SelectedScheduleModel;

/// The last screen of a form, which stores it as complete and returns to the planogram.
class FormEndMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
protected:
    FormEndMediator(MediatorContext& context, DatabaseConnection& connection, SelectedFormModel& forms,
                    SelectedScheduleModel& schedules)
        : ViewMediatorBase(context), formModel(forms), scheduleModel(schedules), _connection(connection) {}

    /// Stores what `complete` writes and the visit's summary, all or nothing, and moves on or says that it could not.
    /// True only the once that it moves on.
    bool finish(const std::function<bool()>& complete);

    SelectedFormModel& formModel;
    SelectedScheduleModel& scheduleModel;

private:
    [[nodiscard]] bool _store(const std::function<bool()>& complete);
    void _setErrorText(const QString& text);

    DatabaseConnection& _connection;
    QString _errorText;
    bool _finished = false;
};
