#pragma once

#include "vos/ErrorTO.h"

class ErrorsDatabase;
class EventBus;
class FileUtil;

/// Sends the stored errors to the portal, one report at a time, and forgets them once it has accepted them.
class ErrorModel {
public:
    ErrorModel(EventBus& bus, ErrorsDatabase& database, const FileUtil& files);

    /// Reads the actual errors, as against the records of steps and screens.
    QList<ErrorTO> getErrors();
    /// What `getErrors` read last.
    QList<ErrorTO> errors() const { return _errors; }
    [[nodiscard]] bool updateError(ErrorTO& record);

    /// Does nothing when there is no actual error, or while a report is on its way.
    void submitErrors();
    void errorSubmitted(bool accepted);
    bool loading() const { return _loading; }

private:
    EventBus& _bus;
    ErrorsDatabase& _database;
    QString _screenshotFolder;
    QList<ErrorTO> _errors;
    bool _loading = false;
};
