#pragma once

#include "views/summary/mediators/ReviewMediator.h"
#include "vos/ScheduleDetailsVO.h"

/// The summary's second tab: the review, under the project's description.
class TasksMediator : public ReviewMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using ReviewMediator::ReviewMediator;

protected:
    QList<ListRow> introduction(const ScheduleDetailsVO& details) const override {
        return {{.label = details.projectDescription, .name = "descriptionLabel"}};
    }
};
