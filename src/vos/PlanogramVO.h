#pragma once

#include "vos/Forward.h"
#include "vos/Keys.h"
#include "vos/LabelValueVO.h"
#include "vos/RequestObject.h"

#include <optional>

/// What has been done on a planogram, as far as it is the same in memory and in its row.
struct PlanogramState {
    QString signoffName; ///< Not empty once the store's manager has signed off.
    QString signoffRepComments;
    QString signoffManagerComments;
    int selectedTotalTeamMinutes = 0; ///< Any new answer sets it to -1: none chosen.
    bool questionsComplete = false;
    bool imagesComplete = false;
    int formsCompleteCount = 0;
    bool questionsSubmitted = false;
    bool imagesSubmitted = false;
};

/// One planogram of a visit, with its forms and questions.
struct PlanogramVO : PlanogramState {
    int planoId = 0;
    QString planoDescription;
    bool complete = false; ///< As the portal sees it.
    double projectMinimumPhotosRequired = NOT_A_NUMBER;
    bool projectShipPopKitRequired = false;
    bool projectBarcodeIdRequired = false;
    QString completeDate;
    double completeMinutes = NOT_A_NUMBER;
    double avgInstoreMinutes = NOT_A_NUMBER;
    QString pogStatus;
    QList<FormPtr> forms;
    QString estimationTimeToComplete;
    QList<QuestionPtr> questions;
    std::optional<LabelValueVO> selectedManagerTitle;
    std::optional<LabelValueVO> selectedSignoffDateString;
    QList<LabelValueVO> managerTitles;
    QList<LabelValueVO> signoffDates;
    int totalTeamMinutes = 0; ///< The most that can be chosen at signoff.

    std::weak_ptr<ScheduleVO> schedule; ///< Set whenever the planogram is loaded.
    SignoffEntriesPtr signoffEnteredValues;

    /// What a skipped signoff leaves for the mass signoff: the minutes, and a date unless none is offered. One that its
    /// manager signed off when no dates were offered keeps none, as its closed Signoff screen could not add one.
    bool holdsDateAndMinutes() const {
        return selectedTotalTeamMinutes >= 0 &&
               (selectedSignoffDateString || signoffDates.isEmpty() || !signoffName.isEmpty());
    }

    /// None while the planogram belongs to no living visit.
    std::optional<PlanogramKey> planogramKey() const;

    /// Adds the keys by which the portal knows this planogram and its visit.
    void addKeysTo(RequestObject& request) const;

    /// Gives back `request` with the keys of the work order: the signoff and the answers.
    RequestObject toQuestionsSendData(RequestObject request = {}) const;

    DRAVLIN_FIELDS(PlanogramVO, planoId, planoDescription, complete, projectMinimumPhotosRequired,
                   projectShipPopKitRequired, projectBarcodeIdRequired, completeDate, completeMinutes,
                   avgInstoreMinutes, pogStatus, forms, formsCompleteCount, imagesComplete, imagesSubmitted,
                   estimationTimeToComplete, questions, questionsComplete, questionsSubmitted, signoffName,
                   signoffRepComments, signoffManagerComments, selectedManagerTitle, selectedSignoffDateString,
                   selectedTotalTeamMinutes, managerTitles, signoffDates, totalTeamMinutes)
};

/// A row of the planograms table.
struct PlanogramTO : PlanogramKey, PlanogramState, RowStamp {
    // The `data` of the chosen entries, or the empty text.
    QString selectedManagerTitle;
    QString selectedSignoffDateString;

    DRAVLIN_FIELDS(PlanogramTO, id, retailerId, divisionId, storeId, projectId, orderControlId, planoId, signoffName,
                   signoffRepComments, signoffManagerComments, selectedManagerTitle, selectedSignoffDateString,
                   selectedTotalTeamMinutes, questionsComplete, imagesComplete, formsCompleteCount, questionsSubmitted,
                   imagesSubmitted, createdAt, updatedAt)
};
