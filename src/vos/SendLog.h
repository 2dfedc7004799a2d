#pragma once

#include "vos/Showing.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

/// What the rep sends from a screen, one kind a screen.
enum class SendStep { SignIn, Terms, Precall, Components, CheckIn, Reschedule, Document };

/// What became of a send.
struct SendVerdict {
    enum Outcome {
        Taken,
        Refused,  ///< With the portal's words, or the transport's.
        Unstored, ///< Taken, but the device could not record that it was.
        Unknown,  ///< No reply came, and nothing shows whether the portal acted on it.
    };
    Outcome outcome;
    QString text;
};

/// The last send of each step and its verdict, kept with the visit, the rep or the documents that it was sent about.
///
/// A covered screen is destroyed, and the reply to what it sent may land before it is built again. So the verdict
/// waits here for the screen that made the send, until the rep acts on it or sends again.
class SendLog {
public:
    /// A new send of `step`, from the screen at `from`. It replaces the last one, and with it that one's verdict.
    void sent(SendStep step, Showing from) { _sends.insert_or_assign(step, Send{from}); }
    /// Ignored for a step that is not on its way, as when the log was cleared meanwhile.
    void settle(SendStep step, SendVerdict::Outcome outcome, const QString& text = {}) {
        if (const auto send = _sends.find(step); send != _sends.end() && !send->second.verdict)
            send->second.verdict = SendVerdict{outcome, text};
    }
    /// A send of `step` that an earlier run, or the visit's earlier object, left on its way: no screen of this run
    /// made it, and no reply is to be had. It is told as not known, unless the step has been sent since.
    void unsettled(SendStep step, const QString& text) {
        _sends.try_emplace(step, Send{.verdict = SendVerdict{SendVerdict::Unknown, text}});
    }
    bool isSending(SendStep step) const {
        const auto send = _sends.find(step);
        return send != _sends.end() && !send->second.verdict;
    }

    /// Whether the last send of `step` is for the screen at `showing` to show: its own, or one whose screen has gone
    /// that `mayTakeOver` lets it take over. Of those, only what is still news is: a send still on its way, a refusal
    /// or a taking that could not be recorded that nobody has seen, or a verdict not known, which stands until the next
    /// send. A taking was applied to its visit or rep all the same.
    bool claim(SendStep step, Showing showing, const std::function<bool(Showing from)>& mayTakeOver) {
        const auto send = _sends.find(step);
        if (send == _sends.end())
            return false;
        Send& last = send->second;
        if (last.from == showing)
            return true;
        const auto outcome = last.verdict ? std::optional(last.verdict->outcome) : std::nullopt;
        const bool isNews = !outcome || outcome == SendVerdict::Unknown ||
                            (!last.shown && (outcome == SendVerdict::Refused || outcome == SendVerdict::Unstored));
        if (!isNews || !mayTakeOver(last.from))
            return false;
        last.from = showing;
        return true;
    }
    /// The verdict of the last send of `step`, as its screen shows it to the rep. A taking is done with then, as the
    /// screen moves on; any other stays to be shown again until the next send.
    std::optional<SendVerdict> show(SendStep step) {
        const auto send = _sends.find(step);
        if (send == _sends.end() || !send->second.verdict)
            return std::nullopt;
        const SendVerdict verdict = *send->second.verdict;
        if (verdict.outcome == SendVerdict::Taken)
            _sends.erase(send);
        else
            send->second.shown = true;
        return verdict;
    }
    void clear() { _sends.clear(); }

private:
    struct Send {
        Showing from = 0;
        std::optional<SendVerdict> verdict; ///< None while it is on its way.
        bool shown = false;
    };

    std::map<SendStep, Send> _sends;
};
