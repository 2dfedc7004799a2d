/*
 * Declares the team list, whose row model stays the same object while setView() replaces its
 * contents. That is why the members property can be constant, whereas the error text needs the
 * changed signal.
 */
#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

class LinkOpener;
class SelectedScheduleModel;

class TeamListMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* members MEMBER _members CONSTANT)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    TeamListMediator(MediatorContext& context, const SelectedScheduleModel& scheduleModel, LinkOpener& links);

    Q_INVOKABLE void openMember(int row);
    Q_INVOKABLE void call(int row);

protected:
    void setView() override;

private:
    const SelectedScheduleModel& _scheduleModel;
    LinkOpener& _links;
    RowList<TeamMemberPtr>* _members;
    QString _errorText;
};
