#pragma once

#include <QString>

#include <map>
#include <optional>

/// What the rep sends from a screen, one kind a screen.
enum class SendStep { SignIn, Terms, Precall, Components, CheckIn, Reschedule, Document };

/// The place on the screen stack that a screen stands in. It outlives the screen's covers, as its data does, and a
/// screen that is opened anew gets a new one. None is 0, as for a send that no screen made.
using Showing = quint64;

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

/// One send, from the screen that made it, and its verdict once that has come.
struct Send {
    Showing from = 0;
    std::optional<SendVerdict> verdict; ///< None while it is on its way.
    bool shown = false;                 ///< A screen has shown the verdict to the rep.
};

/// The last send of each step and its verdict, kept with the visit, the rep or the documents that it was sent about.
///
/// A covered screen is destroyed, and the reply to what it sent may land before it is built again. So the verdict
/// waits here for the screen that made the send, until the rep acts on it or sends again.
class SendLog {
public:
    /// A new send of `step`. It replaces the last one, and with it that one's verdict.
    void sent(SendStep step, Showing from) { _sends.insert_or_assign(step, Send{from}); }
    /// Ignored for a step that is not on its way, as when the log was cleared meanwhile.
    void settle(SendStep step, SendVerdict::Outcome outcome, const QString& text = {}) {
        if (const auto send = _sends.find(step); send != _sends.end() && !send->second.verdict)
            send->second.verdict = SendVerdict{outcome, text};
    }
    bool isSending(SendStep step) const {
        const Send* send = last(step);
        return send && !send->verdict;
    }
    /// The last send of `step`, if any is known.
    const Send* last(SendStep step) const {
        const auto send = _sends.find(step);
        return send == _sends.end() ? nullptr : &send->second;
    }
    Send* last(SendStep step) { return const_cast<Send*>(std::as_const(*this).last(step)); }
    /// The rep has acted on the verdict: no screen shows it again.
    void close(SendStep step) {
        if (const Send* send = last(step); send && send->verdict)
            _sends.erase(step);
    }
    void clear() { _sends.clear(); }

private:
    std::map<SendStep, Send> _sends;
};
