#include "models/schedules/DetailsRefresh.h"

#include "utils/FormUtil.h"
#include "vos/DocVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/TeamMemberVO.h"

namespace {

/// Puts each earlier object in the place of the fresh one that has its key, once `update(kept, fresh)` has run.
template <class Pointer, class KeyOf, class Update>
void keep(QList<Pointer> earlier, QList<Pointer>& fresh, KeyOf keyOf, Update update) {
    for (Pointer& object : fresh) {
        const auto isSame = [&](const Pointer& other) { return keyOf(*other) == keyOf(*object); };
        const auto kept = std::find_if(earlier.cbegin(), earlier.cend(), isSame);
        if (kept == earlier.cend())
            continue;
        update(**kept, object);
        object = *kept;
        earlier.erase(kept);
    }
}

/// What the portal has accepted stays sent, even if that could not be written down.
void keepSentMarks(const PlanogramVO& earlier, const PlanogramPtr& fresh) {
    fresh->questionsSubmitted = earlier.questionsSubmitted;
    for (const FormPtr& form : earlier.forms) {
        // An empty form only counts as sent, and may have been given items since.
        if (const FormPtr same = FormUtil::getFormByLabel(fresh, form->type);
            same && !FormUtil::hasNothingToFillIn(form))
            same->submitted = form->submitted;
    }
}

} // namespace

void DetailsRefresh::keepPlanograms(const ScheduleDetailsVO& earlier, ScheduleDetailsVO& fresh,
                                    const PlanogramPtr& open) {
    const auto keyOf = [](const PlanogramVO& planogram) { return planogram.planoId; };
    keep(earlier.planograms, fresh.planograms, keyOf, [&](PlanogramVO& kept, const PlanogramPtr& sent) {
        if (&kept == open.get())
            return;
        keepSentMarks(kept, sent);
        kept.fields() = sent->fields();
    });
}

void DetailsRefresh::keepDocuments(const ScheduleDetailsVO& earlier, ScheduleDetailsVO& fresh) {
    const auto keyOf = [](const DocVO& doc) { return std::pair(doc.trainControlId, doc.trainFilename); };
    keep(earlier.trainingDocs, fresh.trainingDocs, keyOf, [](DocVO& kept, const DocPtr& sent) {
        sent->url = kept.url;
        sent->downloadUrl = kept.downloadUrl;
        kept = *sent;
    });
}

void DetailsRefresh::keepTeam(const ScheduleDetailsVO& earlier, ScheduleDetailsVO& fresh) {
    const auto keyOf = [](const TeamMemberVO& member) { return std::pair(member.repControlId, member.providerId); };
    keep(earlier.teamMembers, fresh.teamMembers, keyOf, [](TeamMemberVO& kept, const TeamMemberPtr& sent) {
        if (kept.timeWorked >= 0)
            sent->timeWorked = kept.timeWorked;
        sent->calcDTM = kept.calcDTM;
        kept = *sent;
    });
}
