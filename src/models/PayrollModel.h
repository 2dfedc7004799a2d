#pragma once

#include "vos/TeamMemberVO.h"

#include <map>

class SelectedScheduleModel;

/// The selected visit's payroll while the rep shares its minutes out. The entries stay here, for each visit, until they
/// are confirmed: on the team members they would go out with the next save or upload.
class PayrollModel {
public:
    explicit PayrollModel(SelectedScheduleModel& scheduleModel) : _scheduleModel(scheduleModel) {}

    /// The team, with what has been entered for each member.
    QList<TeamMemberVO> members() const;
    /// The minutes that the signoffs recorded.
    int totalTime() const;
    /// Negative when more has been given out than there is.
    qint64 timeLeft() const;
    bool canConfirm() const;
    QString comments() const;

    void setTimeWorked(int member, int minutes);
    void setCalcDTM(int member, bool calcDTM);
    void setComments(const QString& comments);

    /// Stores the entries and makes the visit ready for upload. A failure changes nothing.
    [[nodiscard]] bool confirm();

private:
    struct Share {
        int timeWorked;
        bool calcDTM;

        void swapWith(TeamMemberVO& member);
    };

    struct Draft {
        QString comments;
        std::map<TeamMemberPtr, Share> shares;
    };

    ScheduleDetailsPtr _details() const;
    Draft _draft() const;
    // None without a selection, or for a place that the team does not have.
    Draft* _editDraft();
    Share* _editShare(int member);

    SelectedScheduleModel& _scheduleModel;
    std::map<std::weak_ptr<ScheduleVO>, Draft, std::owner_less<>> _drafts;
};
