#pragma once

#include "events/ServiceResponseEvent.h"
#include "services/remote/DravlinService.h"
#include "support/AppTest.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleVO.h"
#include "vos/UserVO.h"

using Fields = QMap<QString, QString>;

/// Reads "a=1|b=2".
Fields fieldsOf(const QString& text);

/// A result of any type.
struct Outcome {
    std::string_view type;
    bool hasData = false;
    QString data; ///< Where the data is a text.
    std::optional<QString> error;
    RequestSubject extra;
    bool answered = true; ///< False when the request went out and no whole reply came.
};

/// The app's service, with the demo rep and a visit and a planogram that the stand-in portal knows.
class ServiceTest : public AppTest {
protected:
    /// Over https when `overTls`.
    explicit ServiceTest(bool overTls = false);

    DravlinService& service() { return get<DravlinService>(); }

    /// Makes the call and waits for its result, which must not come from inside the call.
    Outcome resultOf(const std::function<void()>& call);

    /// A form of the planogram, whose items have these counts and the ids 501, 502 and so on.
    FormPtr makeForm(const QString& type, const QList<int>& counts = {});
    QString makeFile(const QString& name, const QByteArray& content = "picture");

    UserVO user;
    SchedulePtr schedule = std::make_shared<ScheduleVO>();
    PlanogramPtr planogram = std::make_shared<PlanogramVO>();
    QList<Outcome> outcomes;

private:
    template <class Result>
    void _record(EventType<Result> type);

    QObject _listener;
};
