#pragma once

#include "vos/Forward.h"

#include <QStringList>

class FileUtil;

/// Answers questions about a planogram's forms and photo files. A missing planogram is one without forms.
class FormUtil {
public:
    FormUtil() = delete;

    static FormPtr getFormByLabel(const PlanogramPtr& planogram, const QString& label);

    /// Such a form cannot be opened and has nothing to send, so it counts as complete and as sent.
    static bool hasNothingToFillIn(const FormPtr& form);
    /// By the forms' own flags, until the work order has gone up: then they are all done with, as they are sent.
    static int countCompleteForms(const PlanogramVO& planogram);

    /// By the planogram's `formsCompleteCount`, which is known without restoring its forms.
    static bool isAllFormsComplete(const PlanogramPtr& planogram);
    static bool isAllFormsSubmitted(const PlanogramPtr& planogram);
    /// The next form that the upload sends, or null.
    static FormPtr getNextReadyToLoad(const PlanogramPtr& planogram);

    /// The folder need not exist. Empty for a planogram that belongs to no visit.
    static QString getPhotoFolder(const FileUtil& files, const PlanogramPtr& planogram);
    /// The paths of the folder's photos, by name.
    static QStringList getImages(const QString& folder);
    static bool signatureImageExists(const QStringList& images);
};
