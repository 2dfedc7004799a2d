#pragma once

#include "framework/EventBus.h"
#include "vos/Forward.h"

class SelectedFormModel;
class SelectedPlanogramModel;
class SelectedScheduleModel;

/// Sends the selected visit one part at a time: each planogram's forms, questions and photos, and last the payroll.
///
/// What comes next is always read from the marks that accepted parts leave on the device, never from a count of our
/// own, so an upload can be taken up anywhere. The portal cannot tell a repeat from a new order, so a part that has
/// failed goes out again only at the rep's word.
class ScheduleUpload : private QObject {
public:
    enum class State { Running, Failed, Done };
    enum class Part { None, Form, Questions, Photo, Payroll };

    /// The part that is in flight or has failed, and what surrounds it.
    struct Position {
        Part part = Part::None;
        FormPtr form;
        PlanogramPtr planogram; ///< The last one stays while the payroll is sent.
        int planogramNumber = 0;
        int planogramCount = 0;
        int photosSent = 0;
        int photoCount = 0;
    };

    ScheduleUpload(EventBus& bus, SelectedScheduleModel& scheduleModel, SelectedPlanogramModel& planogramModel,
                   SelectedFormModel& formModel);

    State state() const { return _state; }
    const Position& position() const { return _position; }
    /// Never empty after a failure. Also tells of a part that was accepted and could not be marked as sent.
    QString error() const;
    /// Whether the portal has accepted all of this visit.
    bool hasDelivered(const SchedulePtr& schedule) const;

    /// Goes on with the selected visit, once any part in flight has ended. A failure stands until it is dealt with.
    void resume();
    /// Starts no further part, since sending moves the selection and the rep may be working elsewhere.
    void pause() { _paused = true; }
    void retry();
    /// Leaves a failed upload, so that the next `resume` tries again.
    void giveUp();

private:
    void _rewind();
    void _loadNextPart();
    void _loadNextPartLater();
    /// False when nothing is left to do for the planogram.
    bool _loadNextPartOf(const PlanogramPtr& planogram);
    /// False when its stored work could not be read.
    bool _open(const PlanogramPtr& planogram);
    /// The first that is unsent, or none.
    QString _countPhotos();
    void _begin(Part part);
    void _stop(State state, const QString& error = {});
    void _onPart_completeHandler();
    void _onPart_failedHandler(const QString& message);
    void _onPart_unansweredHandler() { _unanswered = _awaiting; }
    void _onMark_notStoredHandler();

    EventBus& _bus;
    SelectedScheduleModel& _scheduleModel;
    SelectedPlanogramModel& _planogramModel;
    SelectedFormModel& _formModel;

    std::weak_ptr<ScheduleVO> _schedule;
    State _state = State::Running;
    Position _position;
    QString _error;
    int _planogramIndex = 0;
    bool _opened = false;     ///< The planogram at the index has been selected and restored.
    bool _awaiting = false;   ///< The part in flight is this visit's, and not one that another has left behind.
    bool _unanswered = false; ///< No reply came to it, so the portal may have it.
    bool _paused = true;
    /// A part of this visit is marked as sent in memory only, and would go out again after a restart.
    bool _markLost = false;
};
