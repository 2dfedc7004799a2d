/*
 * Gates a visit's steps by comparing counters with the planogram count: questions, forms and
 * images must all match it before signoff, signoffs must match it before payroll, and payroll must
 * be skipped or complete before upload.
 */
#pragma once

#include "vos/Fields.h"

/// How far a visit's planograms have come.
struct SummaryVO {
    int planogramCount = 0;
    int planogramQuestionsCompleteCount = 0;
    int planogramFormsCompleteCount = 0;
    int planogramImagesCompleteCount = 0;
    int planogramSignoffCompleteCount = 0;
    bool payrollSkipped = false;
    bool payrollComplete = false;

    // With 3 planograms worked and 2 signed off this holds; the third signoff ends it and starts
    // readyForPayroll().
    bool readyForSignoff() const { return _workIsDone() && planogramSignoffCompleteCount < planogramCount; }
    bool readyForPayroll() const { return _workIsDone() && planogramSignoffCompleteCount == planogramCount; }
    bool readyForUpload() const { return readyForPayroll() && (payrollSkipped || payrollComplete); }

    bool operator==(const SummaryVO&) const = default;

    DRAVLIN_FIELDS(SummaryVO, planogramCount, planogramQuestionsCompleteCount, planogramFormsCompleteCount,
                   planogramImagesCompleteCount, planogramSignoffCompleteCount, payrollSkipped, payrollComplete)

private:
    // Without planograms every count is 0 and equal, so such a visit goes straight to payroll.
    bool _workIsDone() const {
        return planogramQuestionsCompleteCount == planogramCount && planogramFormsCompleteCount == planogramCount &&
               planogramImagesCompleteCount == planogramCount;
    }
};
