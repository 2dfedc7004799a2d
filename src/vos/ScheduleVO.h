#pragma once

#include "vos/Forward.h"
#include "vos/Keys.h"
#include "vos/LabelValueVO.h"
#include "vos/RequestObject.h"
#include "vos/SendLog.h"
#include "vos/SummaryVO.h"

#include <limits>
#include <optional>

/// What has been done on a visit on this device: the part of it that the schedules table keeps.
struct ScheduleState {
    bool precallComplete = false;
    bool shipPopKitComplete = false; ///< The components were received.
    bool readyForUpload = false;     ///< The payroll was confirmed. Not the same as the summary's rule.
    bool availableOffline = false;
    QString payrollSubmitDate;
    QString payrollComments;
    bool payrollComplete = false;
    bool payrollSubmitted = false;
    bool payrollSkipped = false;
    bool ivrComplete = false; ///< The rep checked in from the store.
    // A step that has gone out to the portal and has no verdict yet. Noted before it goes, so that a kill or another
    // rep's sign-in cannot make a step that the portal may have look as if it had never been sent.
    bool precallSending = false;
    bool shipPopKitSending = false;
    bool ivrSending = false;
    ScheduleDetailsPtr details;
    std::optional<SummaryVO> summary;

    /// The mark that `step` leaves on the visit's row while it is on its way, or none for a step that leaves none.
    static bool ScheduleState::*sendingMark(SendStep step);
};

/// One scheduled store visit.
struct ScheduleVO : ScheduleKey, ScheduleState {
    static constexpr QLatin1StringView UNCONFIRMED{"unconfirmed"};
    static constexpr QLatin1StringView CONFIRMED{"confirmed"};
    static constexpr QLatin1StringView INFO_ONLY{"info_only"};

    // As the portal lists it.
    QDateTime currentSchedule;
    QString currentScheduleString;
    int storeNumber = 0;
    QString storeName;
    QString storeCity;
    QString storeState;
    QString projectName;
    double totalMinutes = NOT_A_NUMBER;
    QString projectStatus;
    QString retailerName;
    QString divisionName;
    double lat = NOT_A_NUMBER;
    double lng = NOT_A_NUMBER;
    bool teamLead = false;
    bool hardScheduleDateRequired = false;
    bool shipPopKitRequired = false;
    bool precallRequired = false;

    /// The portal's number for the last questions work order it took. Kept in the properties table until
    /// the visit is deleted or the data is cleared, so the upload-complete screen can show it after a restart.
    QString workorderConfirmation;

    // In memory only.
    bool loading = false; ///< Its details are on their way.
    bool loaded = false;  ///< The work stored on the device has been laid onto its details.
    bool queuedForLoading = false;
    bool retired = false; ///< Deleted, or dropped from memory. Nothing is stored for this object any more.
    RescheduleDataPtr rescheduleData;
    PrecallDataPtr precallData;
    ComponentsDataPtr componentsData;
    QDateTime logDate;
    QString comment;
    std::optional<LabelValueVO> selectedDate;
    std::optional<LabelValueVO> selectedReason;
    SendLog sends; ///< What the rep has sent about the visit from its screens, and what became of it.

    /// Whether the confirmed payroll still holds: a signoff, a new pass over the questions or a new download may have
    /// changed the minutes since, and a payroll whose shares no longer add up to them has to be confirmed again.
    bool payrollConfirmed() const;

    bool isUnconfirmed() const { return projectStatus.compare(UNCONFIRMED, Qt::CaseInsensitive) == 0; }
    bool isConfirmed() const { return projectStatus.compare(CONFIRMED, Qt::CaseInsensitive) == 0; }

    /// The store and project. Two orders of one project share it, so use `scheduleKey` to tell visits apart.
    QString uniqueKey() const;

    /// Adds the keys by which the portal knows this visit.
    void addKeysTo(RequestObject& request) const;

    /// The visit's folder below the planograms folder.
    QString path() const;

    /// The visit's part of the name of its request log, in at most `maxBytes` of UTF-8: the store's name is cut short
    /// to fit, never inside a character.
    QString createFilePath(QChar separator = '_', qsizetype maxBytes = std::numeric_limits<qsizetype>::max()) const;

    /// Reads the date, ids and store name back from the name of a request log. None when it is not such a name.
    static SchedulePtr filePathToSchedule(const QString& fileName, QChar separator = '_');

    DRAVLIN_FIELDS(ScheduleVO, retailerId, divisionId, storeId, projectId, orderControlId, currentSchedule,
                   currentScheduleString, storeNumber, storeName, storeCity, storeState, projectName, totalMinutes,
                   projectStatus, retailerName, divisionName, lat, lng, teamLead, hardScheduleDateRequired,
                   shipPopKitRequired, precallRequired, shipPopKitComplete)
};

/// A row of the schedules table.
struct ScheduleTO : ScheduleKey, ScheduleState, RowStamp {
    static ScheduleTO create(const ScheduleVO& schedule) { return {schedule, schedule}; }

    /// Lays the stored state onto a visit, whose details then refer to it. Returns that visit.
    SchedulePtr transfer(const SchedulePtr& schedule) const;

    DRAVLIN_FIELDS(ScheduleTO, id, retailerId, divisionId, storeId, projectId, orderControlId, precallComplete,
                   shipPopKitComplete, readyForUpload, availableOffline, payrollComplete, payrollSubmitted,
                   payrollSubmitDate, payrollComments, payrollSkipped, ivrComplete, precallSending, shipPopKitSending,
                   ivrSending, details, summary, createdAt, updatedAt)
};
