#pragma once

#include "vos/Forward.h"
#include "vos/RescheduleSelections.h"

#include <QImage>

#include <variant>

struct WebViewData {
    QString title;
    QString url; ///< The key of a portal page, not an address.
    bool showActionbar = true;
};

/// A field that another screen fills in. The pointer keeps the field's parent object alive.
template <class Parent, class Value>
std::shared_ptr<Value> propertyOf(const std::shared_ptr<Parent>& parent, Value Parent::*property) {
    return {parent, &(*parent.*property)};
}

struct EnterTextData {
    std::shared_ptr<QString> property;
    QString prompt;
};

struct EnterSignatureData {
    std::shared_ptr<QImage> property;
};

struct PayrollViewData {
    QString returnViewTitle; ///< The screen to return to once the payroll is confirmed.
};

/// What a screen is opened with. The navigator keeps it while the screen is covered.
using ViewData =
    std::variant<std::monostate, WebViewData, EnterTextData, EnterSignatureData, PayrollViewData, RescheduleSelections,
                 SchedulePtr, ScheduleList, PlanogramPtr, FormItemPtr, TeamMemberPtr, DocPtr, ErrorPtr>;
