#pragma once

#include "utils/parsing/XmlDocument.h"
#include "vos/Forward.h"

/// Reads questions, each with its possible answers or the range that they are computed from.
class QuestionParser {
public:
    static QList<QuestionPtr> questionsBelow(XmlElement element);
};
