#include "utils/parsing/ChoiceListParser.h"

namespace {

QList<LabelValueVO> readChoices(Field list, bool (*counts)(const Record& halves)) {
    QList<LabelValueVO> choices;
    for (const Field entry : list.split(Separator::FIELDS)) {
        if (const Record halves = entry.split(Separator::HALVES); counts(halves))
            choices << LabelValueVO{.label = halves[1].text(), .data = halves[0].text()};
    }
    return choices;
}

bool isPair(const Record& halves) {
    return halves.size() == 2;
}

} // namespace

QList<LabelValueVO> ChoiceListParser::reportingReasons(Field list) {
    return readChoices(list, [](const Record& halves) { return !halves[0].isEmpty(); });
}

QList<LabelValueVO> ChoiceListParser::signoffDates(Field list) {
    return readChoices(list, [](const Record& halves) { return !halves[0].isEmpty() && !halves[1].isEmpty(); });
}

QList<LabelValueVO> ChoiceListParser::managerTitles(Field list) {
    QList<LabelValueVO> titles;
    for (const Field title : list.split(Separator::FIELDS)) {
        if (!title.isEmpty())
            titles << LabelValueVO{title.text(), title.text()};
    }
    return titles;
}

QList<LabelValueVO> ChoiceListParser::rescheduleDates(Field list) {
    // A lone date is its own code.
    if (!list.isEmpty() && !list.view().contains(Separator::FIELDS))
        return {{list.text(), list.text()}};
    return readChoices(list, isPair);
}

QList<LabelValueVO> ChoiceListParser::rescheduleReasons(Field list) {
    return readChoices(list, isPair);
}
