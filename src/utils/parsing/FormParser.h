#pragma once

#include "utils/parsing/XmlDocument.h"
#include "vos/Forward.h"

/// Reads a planogram's item forms.
class FormParser {
public:
    /// The forms in the order in which the app lists them, whatever order the element has.
    static QList<FormPtr> forms(XmlElement element, const PlanogramPtr& planogram);
};
