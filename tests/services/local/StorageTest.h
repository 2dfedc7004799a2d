#pragma once

#include "events/TrackingEvent.h"
#include "services/local/DatabaseConnection.h"
#include "support/AppTest.h"
#include "support/DatabaseFault.h"
#include "vos/Keys.h"

/// A started app whose database errors are collected.
class StorageTest : public AppTest {
protected:
    static constexpr PlanogramKey KEY{{1, 2, 3, 4, 5}, 6};

    StorageTest() { restart(); }

    void restart() {
        _errors.reset();
        createApp();
        _errors.emplace(bus(), TrackingEvent::SQL_ERROR);
        app->context().startup();
    }

    DatabaseConnection& database() { return get<DatabaseConnection>(); }
    QStringList sql(const QString& text) { return runSql(database(), text); }

    /// The errors raised since the last call, as "view.action".
    QStringList takeErrors() {
        QStringList names;
        for (const TrackingEvent& event : std::exchange(_errors->events, {}))
            names << event.view + '.' + event.action;
        return names;
    }

private:
    std::optional<EventLog<TrackingEvent>> _errors;
};
