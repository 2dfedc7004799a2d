#pragma once

#include "portal/Generator.h"
#include "vos/Forward.h"

#include <QStringList>

#include <functional>

class Injector;

/// The work on the selected visit, cut into the steps that the screens store one at a time. Any step can be the first
/// after a restart. A step that fails throws.
class ScriptedVisit {
public:
    static portal::VisitSize size();
    /// Every photo that the script takes, signatures included.
    static const QList<QByteArray>& photos();

    explicit ScriptedVisit(Injector& injector);

    qsizetype stepCount() const { return _steps.size(); }
    void take(qsizetype step);

    /// All the work that the app holds, and what of it counts as sent, in one line.
    QString state() const;

private:
    using Step = std::function<bool()>;

    void _addForm(const PlanogramPtr& planogram, const FormPtr& form);
    void _addQuestions(const PlanogramPtr& planogram);
    void _addPhotosAndSignoff(const PlanogramPtr& planogram);
    void _add(const PlanogramPtr& planogram, const Step& step);
    QStringList _stateOf(const PlanogramPtr& planogram) const;

    Injector& _injector;
    SchedulePtr _visit;
    QList<Step> _steps;
};
