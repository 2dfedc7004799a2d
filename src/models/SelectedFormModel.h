#pragma once

#include "models/planogram/QuestionWalk.h"
#include "vos/LabelValueVO.h"

#include <QDateTime>

class Clock;
class DatabaseConnection;
class FormStore;
class ScansDatabase;
class SelectedPlanogramModel;

/// The form that the rep is working on and, on an audit, the item: its questions are walked in their order, and the
/// answers of one pass are stored as a set when it ends.
///
/// A write that fails leaves objects and rows as they were. So does one inside a `Transaction` that fails later.
class SelectedFormModel : public QuestionWalk {
public:
    SelectedFormModel(EventBus& bus, const Clock& clock, DatabaseConnection& connection, FormStore& store,
                      ScansDatabase& scansDatabase, SelectedPlanogramModel& planogramModel);

    // Selecting and loading lay the stored work over what is in memory, and return false when it could not be read.
    // Nothing is then written over that work, or sent in its place.
    FormPtr selectedForm() const { return _form; }
    bool setSelectedForm(const FormPtr& form);
    FormItemPtr selectedFormItem() const { return _item; }
    bool setSelectedFormItem(const FormItemPtr& item);
    /// The selected planogram's last form ends up selected. Any other planogram leaves the selection alone, so that a
    /// download cannot take the form from under the rep.
    bool loadForms(const PlanogramPtr& planogram);
    bool loadForm(const PlanogramPtr& planogram, const FormPtr& form);
    /// Forgets the selections and what is being sent, and tells nobody.
    void clearData();

    /// Gives an item of the selected form its count, and stores it at once: a count must outlast the app, though
    /// only Confirm or Skip finishes the form. When it cannot be stored the item keeps the count it had.
    [[nodiscard]] bool setCount(const FormItemPtr& item, int count);
    /// Stores the form as it stands, with its counts.
    [[nodiscard]] bool saveSelectedForm();
    /// Marks the form complete, and stores it and its planogram.
    [[nodiscard]] bool completeSelectedForm();
    /// Completes it with this reason in place of its counts.
    [[nodiscard]] bool skipSelectedForm(const LabelValueVO& reason);

    /// Stores the pass and adds it to the item's sets, in place of the one that it resumed.
    [[nodiscard]] bool endQuestions() override;
    QString lastCreatedImageUrl() const override;
    [[nodiscard]] bool saveBitmapDataAsImage(const QByteArray& jpeg, const PhotoFileName& name) override;

    /// The scans of the form's planogram: those since it was selected, newest first, then the others, oldest first.
    const QStringList& scans() const { return _scans; }
    const QList<QDateTime>& scanTimestamps() const { return _scanTimestamps; }
    int getScanCount() const { return int(_scans.size()); }
    /// Stores a scan, and puts it in front of both lists.
    [[nodiscard]] bool saveScan(const QString& text);

    // One form is sent at a time, and ends in SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE or _FAILED. One that the portal
    // has already is complete at once. A result applies to the form that it names, selected or not.
    bool selectedFormLoading() const { return _loading; }
    void submitForm();
    void submitFormComplete(const FormPtr& form);
    /// `answered` is false when no reply came, and the portal may have taken it.
    void submitFormFailed(const FormPtr& form, const QString& message, bool answered = true);

private:
    void _beginPass(bool resume) override;
    AnswerPtr _keptAnswer() const override;
    [[nodiscard]] bool _keepAnswer(const AnswerPtr& answer) override;
    QuestionPtr _questionAfter(AnswerVO& answer) const override;
    QString _newSession();

    void _select(const FormPtr& form);
    void _selectItem(const FormItemPtr& item);
    bool _restoreSelectedForm();
    bool _loadScans();
    void _endPart(const FormPtr& form);
    void _setLoading(bool loading);

    const Clock& _clock;
    DatabaseConnection& _connection;
    FormStore& _store;
    ScansDatabase& _scansDatabase;
    SelectedPlanogramModel& _planogramModel;

    FormPtr _form;
    bool _restored = false;
    FormItemPtr _item;
    AnswerSetPtr _pass; ///< The item sees none of it until it is stored.
    qint64 _lastSession = 0;
    QStringList _scans;
    QList<QDateTime> _scanTimestamps;
    bool _loading = false;
};
