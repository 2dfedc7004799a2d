#pragma once

#include <QString>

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
    };
    Outcome outcome;
    QString text;
};

/// The last send of each step and its verdict, kept with the visit or the rep that it was sent for.
///
/// A covered screen is destroyed, and the reply to what it sent may land before it is built again. So the verdict
/// waits here until a screen has shown it, and a screen built again finds a send still on its way.
class SendLog {
public:
    void sent(SendStep step) { _sends.insert_or_assign(step, std::nullopt); }
    /// Ignored for a step that is not on its way, as when the log was cleared meanwhile.
    void settle(SendStep step, SendVerdict::Outcome outcome, const QString& text = {}) {
        if (const auto send = _sends.find(step); send != _sends.end() && !send->second)
            send->second = SendVerdict{outcome, text};
    }
    bool isSending(SendStep step) const {
        const auto send = _sends.find(step);
        return send != _sends.end() && !send->second;
    }
    /// The verdict that has landed, handed over once.
    std::optional<SendVerdict> take(SendStep step) {
        const auto send = _sends.find(step);
        if (send == _sends.end() || !send->second)
            return std::nullopt;
        const SendVerdict verdict = *send->second;
        _sends.erase(send);
        return verdict;
    }
    void clear() { _sends.clear(); }

private:
    /// None while the send is on its way.
    std::map<SendStep, std::optional<SendVerdict>> _sends;
};
