#pragma once

#include "framework/EventType.h"
#include "vos/Forward.h"
#include "vos/ObjectDump.h"

#include <optional>
#include <variant>

/// What a request was sent for. Its result applies to this, whatever the rep has selected by the time it arrives.
struct RequestSubject {
    SchedulePtr schedule;
    PlanogramPtr planogram;
    FormPtr form;
    DocPtr doc;
    QString filePath;
    quint64 number = 0; ///< Tells apart requests of one kind whose replies may cross, where that matters.
};

/// The outcome of a request. A failure has no data (or false), and a text when the reason is known.
template <class Data>
struct ServiceResult {
    Data data{};
    std::optional<QString> errorMessage;
    RequestSubject extra;
    /// False when the request went out and no whole reply came (a connection cut, a time-out after sending): the
    /// portal may have acted on it, and nothing says whether it did.
    bool answered = true;
    /// True when the request ended without a reply of the portal's to read: no connection, a time-out, a lost reply, an
    /// HTTP error, a redirect, or somebody else's page in its place. Nothing that the portal may have said was read.
    bool transportFailed = false;

    /// Whether there is data that is not false or the empty text.
    bool hasData() const { return _isSet(data); }
    QString errorText() const { return errorMessage.value_or(QString()); }

    /// The tracking text of this result when raised as `type`.
    QString toString(EventType<ServiceResult> type) const {
        QString text = "[ServiceResponseEvent]" + QString::fromLatin1(type.name.data(), qsizetype(type.name.size()));
        if (!errorText().isEmpty())
            text += " error: " + errorText();
        else if (hasData())
            text += " data: " + ObjectDump::toString(data);
        return text;
    }

private:
    static bool _isSet(const auto& value) { return static_cast<bool>(value); }
    static bool _isSet(const QString& text) { return !text.isEmpty(); }
    static bool _isSet(const std::optional<QString>& text) { return text && _isSet(*text); }
    static bool _isSet(const std::variant<bool, QString>& value) {
        return std::visit([](const auto& held) { return _isSet(held); }, value);
    }
};
