#pragma once

#include "framework/EventBus.h"
#include "vos/Forward.h"
#include "vos/LabelValueVO.h"
#include "vos/RescheduleSelections.h"
#include "vos/SendLog.h"

#include <optional>

class Clock;
class ScheduleStore;
struct ScheduleState;

/// The visit that the rep is working on, and what is asked of the portal about it. Its training documents are in
/// SelectedDocumentModel.
///
/// A request without a selection does nothing. An outcome is applied to the visit that it was requested for, and is
/// announced only if that visit is still the selected one. What a screen sends has its verdict kept in the visit's
/// `sends`, for the screen to read whenever it is built.
class SelectedScheduleModel {
public:
    static constexpr QLatin1StringView CONFIRM_SCHEDULE{"confirm"};
    static constexpr QLatin1StringView RESCHEDULE_SCHEDULE{"reschedule"};
    static constexpr QLatin1StringView NOT_STORED_ERROR{"The visit could not be stored on this device."};
    // What a rep is told of a send that may have reached the portal, after the transport's own words.
    static constexpr QLatin1StringView STEP_UNKNOWN{
        "No reply came, so the portal may have taken this all the same, and nothing on this device can show whether it "
        "did. The office can tell; sending it again may record it twice."};
    static constexpr QLatin1StringView CONFIRM_UNKNOWN{
        "No reply came, so the portal may have confirmed the visit all the same. Refresh the schedule list before "
        "you accept again: a visit that it lists as confirmed has been."};
    static constexpr QLatin1StringView MOVE_UNKNOWN{
        "No reply came, so the portal may have moved the visit all the same. Refresh the schedule list before you "
        "accept again: a visit that it lists on the new date, or lists no more, has been moved."};

    SelectedScheduleModel(EventBus& bus, const Clock& clock, ScheduleStore& store)
        : _bus(bus), _clock(clock), _store(store) {}

    SchedulePtr selectedSchedule() const { return _selectedSchedule; }
    void setSelectedSchedule(const SchedulePtr& schedule);
    /// A request about the selected visit is in flight.
    bool loading() const { return _awaited.contains(_selectedSchedule); }

    /// Asks for the details, unless they are on their way already. Ends in SCHEDULE_DETAILS_LOAD_END.
    void loadSelectedSchedule();
    /// A failure deselects a visit that has no details to show.
    void selectedScheduleLoaded(const SchedulePtr& schedule, const QString& error = {});

    /// Lays the work that is stored on the device onto the details, at once.
    void localLoadSelectedSchedule();
    void handleTeamMembers(const ScheduleVO& schedule, const ScheduleDetailsVO& details);
    void handleTeamMember(const ScheduleVO& schedule, TeamMemberVO& member);

    /// Stores the visit's row with a fresh summary.
    [[nodiscard]] bool saveSchedule(const SchedulePtr& schedule);
    [[nodiscard]] bool saveSelectedSchedule() { return saveSchedule(_selectedSchedule); }

    /// Deletes the uploaded visit from the device.
    void closeSchedule();
    /// Raises nothing.
    void clearData();

    void getRescheduleData();
    /// `answered` is false when no reply came.
    void getRescheduleDataLoaded(const SchedulePtr& schedule, const RescheduleDataPtr& data, const QString& error,
                                 bool answered = true);
    /// Ends in SELECTED_SCHEDULE_SET_RESCHEDULE_COMPLETE or …_FAILED, which no details load raises. When no reply
    /// comes, the verdict waits for the list that is fetched after every send: that shows whether the portal acted.
    void setRescheduleDate(const QString& rescheduleType, const std::optional<LabelValueVO>& date,
                           const std::optional<LabelValueVO>& reason, const QString& comment, Showing from);
    void setRescheduleDateComplete(const SchedulePtr& schedule, const QString& error, bool answered = true);
    /// The portal has the visit's new date: the choices that were sent for it are done with.
    void rescheduleTaken(const SchedulePtr& schedule);
    /// A list of the portal's is asked for. The number returned comes back with its reply, as `asked`.
    quint64 portalListAsked() { return ++_listsAsked; }
    /// The portal's list has been loaded, or has failed to load (none): it settles each move whose reply was lost
    /// before the list was asked for. A list asked for earlier may have been drawn up before the move reached the
    /// portal. One that the list cannot show either way is told as not known, never as refused.
    void portalListLoaded(const std::optional<ScheduleList>& listed, quint64 asked);

    void getConfirmPrecallData();
    void getConfirmPrecallDataComplete(const SchedulePtr& schedule, const PrecallDataPtr& data);
    void getConfirmPrecallDataFailed(const SchedulePtr& schedule, const QString& text);
    /// `from` is the screen that sends it, as with each step that a screen sends: its verdict is kept for that screen.
    void confirmPrecall(const QString& name, const QString& position, const QString& comments, Showing from);
    void confirmPrecallComplete(const SchedulePtr& schedule);
    /// `answered` is false when no reply came, and the portal may have taken it.
    void confirmPrecallFailed(const SchedulePtr& schedule, const QString& text, bool answered = true);

    void getConfirmShipmentData();
    void getConfirmShipmentDataComplete(const SchedulePtr& schedule, const ComponentsDataPtr& data);
    void getConfirmShipmentDataFailed(const SchedulePtr& schedule, const QString& text);
    void confirmShipment(Showing from);
    void confirmShipmentComplete(const SchedulePtr& schedule);
    /// `answered` is false when no reply came, and the portal may have taken it.
    void confirmShipmentFailed(const SchedulePtr& schedule, const QString& text, bool answered = true);

    void confirmIvr(int teamSize, Showing from);
    void confirmIvrComplete(const SchedulePtr& schedule);
    /// `answered` is false when no reply came, and the portal may have taken it.
    void confirmIvrFailed(const SchedulePtr& schedule, const QString& text, bool answered = true);

    /// False takes the skip back. A failure changes nothing.
    [[nodiscard]] bool skipPayroll(bool skip = true);
    /// The member's minutes, or -1 when they were not stored.
    [[nodiscard]] int saveTeamMember(const TeamMemberPtr& member);
    /// Stores every member's entries and makes the visit ready for upload: all of that, or none.
    [[nodiscard]] bool confirmPayroll(const QString& comments);
    /// One that is on its way is not sent again, and one that the portal has already is complete at once.
    void submitPayroll();
    void submitPayrollComplete(const SchedulePtr& schedule);
    /// `answered` is false when no reply came, and the portal may have taken it.
    void submitPayrollFailed(const SchedulePtr& schedule, const QString& text, bool answered = true);

private:
    template <class Payload>
    void _request(EventType<Payload> type, std::type_identity_t<Payload> payload = {}) {
        if (!_selectedSchedule)
            return;
        _awaited << _selectedSchedule;
        _announceLoading();
        _bus.dispatch(type, std::move(payload));
    }

    /// A request whose verdict a screen shows. A step that marks the visit's row while it is on its way is marked
    /// before it goes out. It goes all the same when the mark cannot be stored, as its verdict could not be either: the
    /// rep hears of that from the verdict.
    template <class Payload>
    void _send(SendStep step, Showing from, EventType<Payload> type, std::type_identity_t<Payload> payload = {}) {
        if (!_selectedSchedule)
            return;
        _markSent(step, from);
        [[maybe_unused]] const bool marked = _setSendingMark(_selectedSchedule, step, true);
        _request(type, std::move(payload));
    }

    template <class Payload>
    void _announce(const SchedulePtr& schedule, EventType<Payload> type, std::type_identity_t<Payload> payload) {
        if (schedule == _selectedSchedule)
            _bus.dispatch(type, std::move(payload));
    }

    /// Ends the wait for one of the visit's requests, and announces its outcome.
    template <class Payload>
    void _conclude(const SchedulePtr& schedule, EventType<Payload> type, std::type_identity_t<Payload> payload) {
        _endRequest(schedule);
        _announce(schedule, type, std::move(payload));
    }

    void _endRequest(const SchedulePtr& schedule);
    void _announceLoading();
    void _announceLoad(const SchedulePtr& schedule, const QString& error);
    void _markSent(SendStep step, Showing from);
    /// Stores whether `step` is on its way on the visit's row, for a step that is noted there.
    [[nodiscard]] bool _setSendingMark(const SchedulePtr& schedule, SendStep step, bool sending);
    void _settle(const SchedulePtr& schedule, SendStep step, SendVerdict::Outcome outcome, const QString& text = {});
    /// Settles a send that failed: as refused when the portal said so, else as not known.
    void _settleFailure(const SchedulePtr& schedule, SendStep step, const QString& text, bool answered);
    void _completeStep(const SchedulePtr& schedule, bool ScheduleState::*step, EventType<SchedulePtr> type,
                       std::optional<SendStep> send = std::nullopt);
    /// Whether the visit, as the portal lists it now, is confirmed or on the date that was sent; none when the date
    /// that was sent names no day.
    static std::optional<bool> _showsWhatWasSent(const ScheduleVO& schedule, const RescheduleSelections& sent);

    EventBus& _bus;
    const Clock& _clock;
    ScheduleStore& _store;
    SchedulePtr _selectedSchedule;
    ScheduleList _awaited; ///< A visit is in it once for each of its requests in flight.
    ScheduleList _sendingPayroll;
    /// A move or a confirmation on its way. One whose reply was lost keeps the transport's text until a list that was
    /// asked for after that settles it.
    struct Reschedule {
        SchedulePtr schedule;
        RescheduleSelections sent;
        std::optional<QString> lost;
        quint64 listsAskedBefore = 0; ///< When it was lost.
    };
    QList<Reschedule> _reschedules;
    quint64 _listsAsked = 0;
};
