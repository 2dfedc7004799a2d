#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/LazyRowModel.h"

class ScannerUtil;
class SelectedFormModel;
class VibratorUtil;

/// What the first screen of every form needs, in one constructor argument.
struct FormContext {
    MediatorContext& mediatorContext;
    SelectedFormModel& formModel;
    ScannerUtil& scanner;
    VibratorUtil& vibrator;
};

/// The first screen of a form: a list, the camera's scanner, and the ways on to skipping and to confirming it.
class FormMediatorBase : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* rows READ shownRows CONSTANT)
    Q_PROPERTY(bool skippable READ skippable CONSTANT)
    Q_PROPERTY(bool hasScanner READ hasScanner NOTIFY changed)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY changed)
public:
    explicit FormMediatorBase(FormContext& context);

    RowModel* shownRows() const { return rows; }
    bool skippable() const;
    bool hasScanner() const;
    virtual bool canAccept() const = 0;

    Q_INVOKABLE virtual void scan() = 0;
    Q_INVOKABLE void skip();
    Q_INVOKABLE void accept();

protected:
    void onRemove() override;
    virtual ListRow describe(int row) const = 0;

    SelectedFormModel& formModel;
    ScannerUtil& scanner;
    VibratorUtil& vibrator;
    /// The form that was selected when the screen opened, or an empty one.
    const FormPtr form;
    LazyRowModel* const rows = new LazyRowModel(this, [this](int row) { return describe(row); });
};
