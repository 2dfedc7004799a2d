#pragma once

#include "framework/EventBus.h"
#include "platform/Clock.h"
#include "services/remote/GeolocationService.h"
#include "utils/AppSettings.h"
#include "vos/Showing.h"
#include "vos/ViewData.h"

class DatabaseConnection;
class PropertiesDatabase;

/// The state that belongs to no visit: which screens are open, where the device is, and when the data is cleared.
class ApplicationStateModel {
public:
    // The ticker's intervals, in seconds.
    static constexpr QLatin1StringView CURRENT_TIME{"currentTime"};
    static constexpr int CURRENT_TIME_INTERVAL = 1;
    static constexpr QLatin1StringView AUTO_CLEAR_TIME{"autoClearTime"};
    static constexpr int AUTO_CLEAR_TIME_INTERVAL = 120;
    static constexpr QLatin1StringView WAIT_CLEAR_TIME{"waitClearTime"};
    static constexpr int WAIT_CLEAR_TIME_INTERVAL = 1800;

    /// A working day ends at this hour.
    static constexpr int CLEAR_HOUR = 4;

    ApplicationStateModel(EventBus& bus, const Clock& clock, const GeolocationService& geolocationService,
                          DatabaseConnection& database, PropertiesDatabase& properties, const AppSettings& settings);

    const QString APP_VERSION;
    const QString APP_NAME;

    // The titles change at once; the screens follow one frame later. While "Turn On Geolocation" is on top of another
    // screen, a move or a pop-all is carried out beneath it, so that the rep finds its screen when the warning goes; a
    // move back takes the warning off. The warning as the first screen takes no move, and a pop-all replaces it.
    void moveToView(const QString& title, const ViewData& data = {}, const ViewData& relatedObject = {});
    void moveBackView();
    void popAll(const QString& title, const ViewData& data = {});
    QString currentView() const;
    QStringList viewStack() const;
    /// The place of the screen on top, or none.
    Showing currentShowing() const { return _viewStack && !_viewStack->isEmpty() ? _viewStack->last().showing : 0; }
    /// Whether the screen at that place is still on the stack, covered or not.
    bool isOnStack(Showing showing) const;

    /// The view whose mediator attached last.
    QPointer<QObject> currentActualView;

    /// Within the clear's transaction: records the day that the clear clears, that of the moment that has come or, at
    /// or after four o'clock, today, so that it is not cleared again should the clock stand back or the app start
    /// again.
    [[nodiscard]] bool recordClear();
    /// Once a clear is stored: sets the next moment at which the data is cleared, the day after the one recorded, even
    /// should the clock now stand before that day's moment, and ends any extension.
    void resetClearTimes();
    /// Ends an extension, as when the rep asked for the clear; a clear that is due stays so.
    void endExtension();
    /// For the start-up: as `resetClearTimes`, except that an extension granted before the app last ended holds on for
    /// what it had left, and a clear that had come and not run is due at once. The whole seconds that are left of the
    /// extension, if one is.
    std::optional<int> resumeClearTimes();
    /// For the ticker: whether the countdown is to be up. It is from the first tick past the moment until the clear,
    /// unless the rep has been given more time; a clock set back meanwhile does not call that day's clear off.
    bool isCountdownDue();
    /// Holds the clear back for `WAIT_CLEAR_TIME_INTERVAL` of the time that really passes, also should the app end in
    /// between, however the clock is set.
    void grantExtension();
    QDateTime clearTime() const { return _clearTime; }
    bool requestExtension = false;

    void startPollingForLocation();
    void stopPollingForLocation();
    void setLocation(double latitude, double longitude);
    /// Not a number until the first fix.
    double latitude() const { return _latitude; }
    double longitude() const { return _longitude; }
    /// Access counts as on while the sensor is not being polled.
    bool getGeolocationAvailable() const { return !_geolocationService.getGeolocationAvailable(); }
    bool geolocationWarningIgnored() const { return _geolocationWarningIgnored; }
    void ignoreGeolocationWarning() { _geolocationWarningIgnored = true; }

    void startPollingForOnlineStatus();
    void stopPollingForOnlineStatus();
    void setOnlineStatus(bool online);
    bool online() const { return _online; }

private:
    struct Place {
        QString title;
        Showing showing;
    };

    Place _place(const QString& title) { return {title, ++_lastShowing}; }
    void _setNextClearTime();
    /// In milliseconds, of one that ends at `ends` by the wall clock; none when none is stored.
    std::optional<qint64> _storedExtensionLeft(qint64 ends);
    /// Whether that day's clear has run. A day cleared that is still to come by the clock counts for none.
    bool _hasCleared(const QDate& day) const;

    EventBus& _bus;
    const Clock& _clock;
    const GeolocationService& _geolocationService;
    DatabaseConnection& _database;
    PropertiesDatabase& _properties;
    std::optional<QList<Place>> _viewStack;
    Showing _lastShowing = 0;
    QDateTime _clearTime;
    /// The moment has passed, and its day's clear is still to come.
    bool _clearDue = false;
    /// The day whose clear has run last, by the clock of then.
    QDate _clearedDay;
    /// What the clear under way records, until it is stored.
    QDate _dayClearing;
    double _latitude = NOT_A_NUMBER;
    double _longitude = NOT_A_NUMBER;
    bool _geolocationWarningIgnored = false;
    bool _online = false;
};
