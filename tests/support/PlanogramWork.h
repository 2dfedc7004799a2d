#pragma once

#include "vos/Forward.h"

#include <QStringList>

class EventBus;
class Injector;
class SelectedFormModel;
class SelectedPlanogramModel;
class QuestionWalk;
struct ManagerSignoff;

/// How far a planogram has been worked. Each stage includes those before it.
enum class Stage { Selected, FormsDone, QuestionsDone, PhotosTaken, SignoffSkipped, SignedOff };

/// Does a rep's work through the models, for a test that starts further on. A step that fails throws.
///
///     PlanogramWork(app->context().injector).workVisit(selectVisit("steps"), Stage::PhotosTaken);
class PlanogramWork {
public:
    static constexpr int COUNT = 2;    ///< Given to the first item of each count form.
    static constexpr int MINUTES = 10; ///< Chosen at each signoff.
    static constexpr char SCAN[] = "471230010105";
    static constexpr char TEXT[] = "1234";
    static constexpr char MANAGER[] = "Dana Whitlock";

    explicit PlanogramWork(Injector& injector);

    /// Takes a planogram of a downloaded visit on from wherever it is, stores the visit, and leaves the planogram
    /// selected.
    void work(const PlanogramPtr& planogram, Stage stage);
    void workVisit(const SchedulePtr& schedule, Stage stage);

    /// Selects a form of the selected planogram, and fills it in without completing it.
    void fillIn(const FormPtr& form);
    /// Gives each question that comes up its first answer (TEXT, the low end of a range, a photo), and ends the walk.
    void walkToTheEnd(QuestionWalk& walk, bool resume = false);
    /// Answers the current question with the offered answer that has this label, or else with that label.
    static void answer(QuestionWalk& walk, const QString& label);

    /// Sends what is unsent of a planogram, part by part. False at the first part that fails.
    [[nodiscard]] bool upload(const PlanogramPtr& planogram);

    static QByteArray jpeg();
    /// With the first of the planogram's titles.
    static ManagerSignoff managerSignoff(const PlanogramVO& planogram);

private:
    QString _firstLabel(QuestionWalk& walk);

    Injector& _injector;
    EventBus& _bus;
    SelectedPlanogramModel& _planograms;
    SelectedFormModel& _forms;
};
