/*
 * Declares the QML-facing side of the upload screen: properties that read through to
 * ScheduleUpload, and a row model for the forms. The model's pointer is constant and its rows are
 * replaced, whereas the other properties are read again when changed is emitted. The upload itself
 * is only referenced, so it must outlive this object.
 */
#pragma once

#include "models/ScheduleUpload.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowModel.h"

/// Shows how far the upload has come, a line for each part. `ScheduleUpload` decides what is sent.
class UploadMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString planogramStatus READ planogramStatus NOTIFY changed)
    Q_PROPERTY(QString planogramName READ planogramName NOTIFY changed)
    // A line's `status` is "Waiting", "Sending", "Failed" or "Sent".
    Q_PROPERTY(RowModel* forms MEMBER _forms CONSTANT)
    Q_PROPERTY(ListRow questions READ questions NOTIFY changed)
    Q_PROPERTY(ListRow images READ images NOTIFY changed)
    Q_PROPERTY(ListRow payroll READ payroll NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool done READ done NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    // The creep adds one percent a tick, so a part that reports nothing fills its bar after 100
    // ticks, or 200 seconds.
    static constexpr std::chrono::milliseconds TICK{2000};

    UploadMediator(MediatorContext& context, ScheduleUpload& upload, Clock& clock);

    QString planogramStatus() const;
    QString planogramName() const;
    ListRow questions() const;
    ListRow images() const;
    ListRow payroll() const;
    bool failed() const { return _upload.state() == ScheduleUpload::State::Failed; }
    bool done() const { return _upload.state() == ScheduleUpload::State::Done; }
    QString errorText() const { return _upload.error(); }

    Q_INVOKABLE void retry() { _upload.retry(); }
    // Does nothing until the upload is done.
    Q_INVOKABLE void complete();
    void onHomeButton_clickHandler() override;

protected:
    void setViewOnce() override;
    void onRemove() override;

private:
    using Part = ScheduleUpload::Part;

    // Filled by position in braces at the call sites, so the order of these three must not change.
    struct Captions {
        QString waiting;
        QString sending;
        QString sent;
    };

    // The planogram in it can be null, so callers test it before use.
    const ScheduleUpload::Position& _at() const { return _upload.position(); }
    // Precedence is failed, sent, sending, waiting; only the current line can fail.
    ListRow _line(bool isSent, bool isCurrent, const Captions& captions) const;
    void _setCurrentState();
    void _onUpload_partStartHandler();
    void _onUpload_stopHandler();
    void _onTimer_tickHandler();

    ScheduleUpload& _upload;
    std::unique_ptr<Timer> _timer;
    RowModel* _forms = new RowModel(this);
    int _percent = 0; ///< Of the current part. Only a photo reports it; for the others it just creeps.
};
