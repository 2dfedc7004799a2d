/*
 * Offers one planogram to QML as ready-made texts, together with a menu whose rows are built from
 * Step values. setView() reads the planogram from its model and rebuilds both, while open() looks
 * up the Step behind a row and either moves to its view or sets errorText. A Step therefore
 * carries what the row displays as well as what opening it needs.
 */
#pragma once

#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

/// The selected planogram's details, and the menu of its work: first the forms, then the questions, then the photos.
class PlanogramMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasPlanogram MEMBER _hasPlanogram NOTIFY changed)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QString complete MEMBER _complete NOTIFY changed)
    Q_PROPERTY(QString popKitRequired MEMBER _popKitRequired NOTIFY changed)
    Q_PROPERTY(QString barcodeIdRequired MEMBER _barcodeIdRequired NOTIFY changed)
    Q_PROPERTY(QString completeDate MEMBER _completeDate NOTIFY changed)
    Q_PROPERTY(QString completeMinutes MEMBER _completeMinutes NOTIFY changed)
    Q_PROPERTY(QString avgInstoreMinutes MEMBER _avgInstoreMinutes NOTIFY changed)
    Q_PROPERTY(QString status MEMBER _status NOTIFY changed)
    Q_PROPERTY(RowModel* menu MEMBER _menu CONSTANT)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    PlanogramMediator(MediatorContext& context, SelectedPlanogramModel& planogramModel, SelectedFormModel& formModel)
        : ViewMediatorBase(context), _planogramModel(planogramModel), _formModel(formModel) {}

    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void returnToSummary();
    void onHomeButton_clickHandler() override;

protected:
    void setView() override;

private:
    struct Step {
        QString label;
        QString message;
        // Must default to false, since open() relies on it to reject a row that has no step.
        bool enabled = false;
        bool done = false;
        // One of the ViewTitles, or for a form its type, which doubles as the name of the view.
        QString view;
        // Null for the steps that are not forms.
        FormPtr form;
    };

    QList<Step> _stepsOf(const PlanogramPtr& planogram) const;
    // A row depends on its Step alone, so this can be handed to _menu as a plain function.
    static ListRow _describe(const Step& step);

    SelectedPlanogramModel& _planogramModel;
    SelectedFormModel& _formModel;
    RowList<Step>* _menu = new RowList<Step>(this, _describe);
    bool _hasPlanogram = false;
    // Shown until a planogram has been set.
    QString _title = "Planogram";
    QString _complete;
    QString _popKitRequired;
    QString _barcodeIdRequired;
    QString _completeDate;
    QString _completeMinutes;
    QString _avgInstoreMinutes;
    QString _status;
    QString _errorText;
};
