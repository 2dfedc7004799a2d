/*
 * Declares the checklist, whose whole state lives in the two models it creates. The tasks hold the
 * notes and statuses, and the getters read them from whichever task is selected, so nothing is
 * kept twice.
 */
#pragma once

#include "views/components/ChoiceModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

/// Three tasks, each with a status and a note. They last for one showing; nothing is stored or sent.
class ChecklistMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* tasks MEMBER _tasks CONSTANT)
    Q_PROPERTY(ChoiceModel* statuses MEMBER _statuses CONSTANT)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
public:
    explicit ChecklistMediator(MediatorContext& context);

    QString notes() const;
    QString status() const;

    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void editNotes(const QString& notes);

private:
    struct Task {
        QString title;
        QString description;
        // Empty until a status is picked, then one of the labels offered by the choice.
        QString status;
    };

    static ListRow _describe(const Task& task);
    void _onStatuses_pickedHandler();

    // Both models are created before the constructor's body runs, which fills them and connects to
    // them.
    RowList<Task>* _tasks = new RowList<Task>(this, _describe);
    ChoiceModel* _statuses = new ChoiceModel(this);
};
