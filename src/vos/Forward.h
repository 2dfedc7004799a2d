#pragma once

#include <QList>

#include <memory>

// Ownership runs downward, from a visit to its answers. References back up or across are std::weak_ptr.
using AnswerPtr = std::shared_ptr<struct AnswerVO>;
using AnswerSetPtr = std::shared_ptr<struct AnswerSetVO>;
using ComponentsDataPtr = std::shared_ptr<struct ComponentsDataVO>;
using DocPtr = std::shared_ptr<struct DocVO>;
using ErrorPtr = std::shared_ptr<struct ErrorTO>;
using FormItemPtr = std::shared_ptr<struct FormItemVO>;
using FormPtr = std::shared_ptr<struct FormVO>;
using PlanogramPtr = std::shared_ptr<struct PlanogramVO>;
using PrecallDataPtr = std::shared_ptr<struct PrecallDataVO>;
using QuestionPtr = std::shared_ptr<struct QuestionVO>;
using RescheduleDataPtr = std::shared_ptr<struct RescheduleDataVO>;
using ScheduleDetailsPtr = std::shared_ptr<struct ScheduleDetailsVO>;
using SchedulePtr = std::shared_ptr<struct ScheduleVO>;
using SignoffEntriesPtr = std::shared_ptr<struct SignoffEntries>;
using TeamMemberPtr = std::shared_ptr<struct TeamMemberVO>;
using UserPtr = std::shared_ptr<struct UserVO>;

using ScheduleList = QList<SchedulePtr>;
