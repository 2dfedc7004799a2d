/*
 * Judges a planogram's forms and finds its photos. A planogram whose questions are submitted
 * counts as finished whatever its forms' own flags say, and the methods about progress check that
 * first. The upload's next form is the first in list order that is complete and unsent, so a form
 * must be marked as submitted before the next one can come up. The result of getPhotoFolder, even
 * when empty, can go to getImages, and that list to signatureImageExists.
 */
#include "utils/FormUtil.h"

#include "utils/FileUtil.h"
#include "utils/PhotoFileName.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleVO.h"

#include <algorithm>

namespace {

// Gives null both for a missing planogram and for no match, so callers need no check of their own.
FormPtr firstForm(const PlanogramPtr& planogram, const auto& isWanted) {
    if (!planogram)
        return nullptr;
    const QList<FormPtr>& forms = planogram->forms;
    const auto found = std::ranges::find_if(forms, isWanted);
    return found == forms.end() ? nullptr : *found;
}

bool isUnsent(const FormPtr& form) {
    return !form->submitted && !FormUtil::hasNothingToFillIn(form);
}

/// Once the work order has gone up, the planogram's forms are closed: one that new details have given items since
/// could only follow the work order on its own.
bool isClosed(const PlanogramPtr& planogram) {
    return planogram && planogram->questionsSubmitted;
}

} // namespace

FormPtr FormUtil::getFormByLabel(const PlanogramPtr& planogram, const QString& label) {
    // An empty label finds nothing, even if a form's type is empty too.
    return firstForm(planogram, [&](const FormPtr& form) { return !label.isEmpty() && form->type == label; });
}

bool FormUtil::hasNothingToFillIn(const FormPtr& form) {
    // The scan screen is the exception: it is to be filled in although it has no items.
    return form->formItems.isEmpty() && form->type != FormVO::SCAN_SCREEN_LABEL;
}

int FormUtil::countCompleteForms(const PlanogramVO& planogram) {
    if (planogram.questionsSubmitted)
        return int(planogram.forms.size());
    // With one complete form, one without items and one still open, this counts 2. Once the
    // questions are submitted it would be 3.
    return int(std::ranges::count_if(planogram.forms,
                                     [](const FormPtr& form) { return form->complete || hasNothingToFillIn(form); }));
}

bool FormUtil::isAllFormsComplete(const PlanogramPtr& planogram) {
    // Three forms with a count of 2 are not complete, unless none of the three has anything to
    // fill in.
    return !planogram || isClosed(planogram) || planogram->forms.size() <= planogram->formsCompleteCount ||
           std::ranges::all_of(std::as_const(planogram->forms), hasNothingToFillIn);
}

bool FormUtil::isAllFormsSubmitted(const PlanogramPtr& planogram) {
    return isClosed(planogram) || !firstForm(planogram, isUnsent);
}

FormPtr FormUtil::getNextReadyToLoad(const PlanogramPtr& planogram) {
    if (isClosed(planogram))
        return nullptr;
    return firstForm(planogram, [](const FormPtr& form) { return form->complete && isUnsent(form); });
}

QString FormUtil::getPhotoFolder(const FileUtil& files, const PlanogramPtr& planogram) {
    // The planogram does not keep its visit alive, so the visit may be gone by now.
    const SchedulePtr schedule = planogram ? planogram->schedule.lock() : nullptr;
    if (!schedule)
        return {};
    return files.resolvePath(ServiceConfigUtil::PLANOGRAMS_LOCAL_FOLDER + schedule->path() + '/' +
                             QString::number(planogram->planoId) + "/images");
}

QStringList FormUtil::getImages(const QString& folder) {
    // To QDir, no folder is the working directory.
    if (folder.isEmpty())
        return {};

    const QDir directory(folder);
    QStringList paths;
    // The order is that of text, so a name starting with "10_" comes before one with "2_". A name
    // ending in ".JPG" is not listed.
    for (const QString& name : directory.entryList({"*.jpg"}, QDir::Files | QDir::CaseSensitive, QDir::Name))
        paths << directory.filePath(name);
    return paths;
}

bool FormUtil::signatureImageExists(const QStringList& images) {
    return std::ranges::any_of(images, [](const QString& path) { return PhotoFileName::parse(path).signature; });
}
