#include "models/ApplicationStateModel.h"

#include "events/ModelUpdateEvent.h"
#include "events/MoveToViewEvent.h"
#include "events/SetDataEvent.h"
#include "services/local/PropertiesDatabase.h"
#include "services/local/Transaction.h"
#include "vos/Properties.h"
#include "vos/ViewTitles.h"

ApplicationStateModel::ApplicationStateModel(EventBus& bus, const Clock& clock,
                                             const GeolocationService& geolocationService, DatabaseConnection& database,
                                             PropertiesDatabase& properties, const AppSettings& settings)
    : APP_VERSION(settings.version),
      APP_NAME(settings.name),
      _bus(bus),
      _clock(clock),
      _geolocationService(geolocationService),
      _database(database),
      _properties(properties) {}

void ApplicationStateModel::moveToView(const QString& title, const ViewData& data, const ViewData& relatedObject) {
    if (currentView() == title)
        return;
    const bool beneath = currentView() == ViewTitles::TURN_ON_GEOLOCATION;
    QList<Place> stack = _viewStack.value_or(QList<Place>());
    // The warning as the first screen has nothing beneath it yet that a move could lead on from.
    const qsizetype top = stack.size() - (beneath ? 2 : 1);
    if ((beneath && top < 0) || (top >= 0 && stack[top].title == title))
        return;
    const Place place = _place(title);
    stack.insert(top + 1, place);
    _viewStack = stack;
    _bus.dispatch(MoveToViewEvent::MOVE_TO_VIEW, {title, data, relatedObject, place.showing, beneath});
}

void ApplicationStateModel::moveBackView() {
    if (_viewStack)
        _bus.dispatch(MoveToViewEvent::MOVE_BACK_VIEW,
                      {.view = _viewStack->isEmpty() ? QString() : _viewStack->takeLast().title});
}

void ApplicationStateModel::popAll(const QString& title, const ViewData& data) {
    // Beneath the warning too, unless the warning stands alone as the first screen, which it replaces.
    const bool beneath = currentView() == ViewTitles::TURN_ON_GEOLOCATION && _viewStack->size() > 1;
    const Place place = _place(title);
    // Not from braced lists: g++ 12 at -O3 takes their backing arrays to outlive the statement, and fails the build.
    QList<Place> stack(1, place);
    if (beneath)
        stack.append(_viewStack->last());
    _viewStack = std::move(stack);
    _bus.dispatch(MoveToViewEvent::POP_ALL, {title, data, {}, place.showing, beneath});
}

QString ApplicationStateModel::currentView() const {
    return _viewStack && !_viewStack->isEmpty() ? _viewStack->last().title : QString(ViewTitles::NONE);
}

QStringList ApplicationStateModel::viewStack() const {
    QStringList titles;
    for (const Place& place : _viewStack.value_or(QList<Place>()))
        titles << place.title;
    return titles;
}

bool ApplicationStateModel::isOnStack(Showing showing) const {
    return showing != 0 && _viewStack && std::ranges::find(*_viewStack, showing, &Place::showing) != _viewStack->end();
}

bool ApplicationStateModel::recordClear() {
    const QDateTime now = _clock.now();
    // The day whose moment has come, even should the clock now stand before it; and today, once its moment has passed,
    // as the same work would be cleared at four o'clock.
    QDate day = _clearDue || (_clearTime.isValid() && now > _clearTime) ? _clearTime.date() : QDate();
    if (now.time() >= QTime(CLEAR_HOUR, 0) && (!day.isValid() || day < now.date()))
        day = now.date();
    _dayClearing = day;
    return !day.isValid() || _properties.write(Properties::DAY_CLEARED, day.toString(Qt::ISODate));
}

void ApplicationStateModel::resetClearTimes() {
    _clearDue = false;
    if (const QDate day = std::exchange(_dayClearing, {}); day.isValid())
        _clearedDay = day;
    _setNextClearTime();
    endExtension();
}

void ApplicationStateModel::endExtension() {
    // Failing this, an extension that has run its course is merely not resumed, as it is past.
    if (std::exchange(requestExtension, false))
        std::ignore = _properties.destroyAllUnder(Properties::CLEAR_EXTENSION);
}

std::optional<int> ApplicationStateModel::resumeClearTimes() {
    const Read<QVariant> cleared = _properties.read(Properties::DAY_CLEARED);
    _clearedDay = QDate::fromString(cleared.toString(), Qt::ISODate);
    _setNextClearTime();
    // A database that cannot be read holds no extension either.
    if (cleared.failed)
        return std::nullopt;
    const qint64 ends = _properties.read(Properties::CLEAR_EXTENSION).toLongLong();
    QDate due = QDate::fromString(_properties.read(Properties::DAY_DUE).toString(), Qt::ISODate);
    // An extension stored before the day was, is granted in its countdown, minutes after four o'clock.
    if (!due.isValid() && ends != 0)
        due = QDateTime::fromMSecsSinceEpoch(ends).addSecs(-WAIT_CLEAR_TIME_INTERVAL).date();
    // A clear that had come when the app ended is due at once, be the clock set back before its moment since, or the
    // extension have run out meanwhile; unless it came by a clock set ahead, which now stands before its day.
    if (due.isValid() && due <= _clock.now().date() && !_hasCleared(due)) {
        _clearTime = QDateTime(due, QTime(CLEAR_HOUR, 0));
        _clearDue = true;
    } else if (ends != 0) {
        // Left over from a clear that has run, whose end did not get to delete it.
        std::ignore = _properties.destroyAllUnder(Properties::CLEAR_EXTENSION);
        return std::nullopt;
    }

    const std::optional<qint64> left = _storedExtensionLeft(ends);
    if (!left)
        return std::nullopt;
    // Rounded up, so that the clear never comes early; and no longer than granted, should the clock have gone back.
    const qint64 seconds = std::min<qint64>((*left + 999) / 1000, WAIT_CLEAR_TIME_INTERVAL);
    if (seconds <= 0) {
        // It ran out while the app was not running.
        std::ignore = _properties.destroyAllUnder(Properties::CLEAR_EXTENSION);
        return std::nullopt;
    }
    requestExtension = true;
    return int(seconds);
}

std::optional<qint64> ApplicationStateModel::_storedExtensionLeft(qint64 ends) {
    if (ends == 0)
        return std::nullopt;
    // On the boot that it was granted on, the time since boot counts what really passed, however the clock was set
    // meanwhile. After a reboot the wall clock is all there is.
    const QString boot = QString::fromLatin1(_clock.bootId());
    if (!boot.isEmpty() && _properties.read(Properties::CLEAR_EXTENSION_BOOT).toString() == boot)
        return _properties.read(Properties::CLEAR_EXTENSION_ENDS_SINCE_BOOT).toLongLong() - _clock.sinceBoot().count();
    return ends - _clock.now().toMSecsSinceEpoch();
}

bool ApplicationStateModel::isCountdownDue() {
    const QDateTime now = _clock.now();
    // A clock set back by more than a day since would hold the next clear off for longer than a day.
    if (!_clearDue && now.addDays(1) < _clearTime)
        _setNextClearTime();
    if (!_clearDue && now > _clearTime) {
        _clearDue = true;
        // Failing this, a restart with the clock set back before the moment puts the clear off until the moment.
        std::ignore = _properties.write(Properties::DAY_DUE, _clearTime.date().toString(Qt::ISODate));
    }
    return _clearDue && !requestExtension;
}

void ApplicationStateModel::grantExtension() {
    requestExtension = true;
    constexpr std::chrono::seconds length(WAIT_CLEAR_TIME_INTERVAL);
    // Should this not be stored, the extension holds only while the app runs.
    Transaction transaction(_database, PropertiesDatabase::TRACKING_VIEW, "grantExtension");
    std::ignore =
        _properties.destroyAllUnder(Properties::CLEAR_EXTENSION) >= 0 &&
        _properties.write(Properties::CLEAR_EXTENSION, _clock.now().addSecs(length.count()).toMSecsSinceEpoch()) &&
        _properties.write(Properties::CLEAR_EXTENSION_BOOT, QString::fromLatin1(_clock.bootId())) &&
        _properties.write(Properties::CLEAR_EXTENSION_ENDS_SINCE_BOOT, qint64((_clock.sinceBoot() + length).count())) &&
        (!_clearDue || _properties.write(Properties::DAY_DUE, _clearTime.date().toString(Qt::ISODate))) &&
        transaction.commit();
}

bool ApplicationStateModel::_hasCleared(const QDate& day) const {
    // A day cleared that is still to come was cleared by a clock set ahead, and stands for none.
    return _clearedDay.isValid() && day <= _clearedDay && _clearedDay <= _clock.now().date();
}

void ApplicationStateModel::_setNextClearTime() {
    const QDateTime now = _clock.now();
    const QTime time(CLEAR_HOUR, 0);
    QDate day = now.date().addDays(now.time() > time ? 1 : 0);
    // A day is cleared once: with the clock set back before the moment that was cleared, the next day's comes next.
    if (_hasCleared(day))
        day = day.addDays(1);
    _clearTime = QDateTime(day, time);
}

void ApplicationStateModel::startPollingForLocation() {
    _bus.dispatch(SetDataEvent::START_POLLING_FOR_LOCATION);
}

void ApplicationStateModel::stopPollingForLocation() {
    _bus.dispatch(SetDataEvent::STOP_POLLING_FOR_LOCATION);
}

void ApplicationStateModel::setLocation(double latitude, double longitude) {
    _latitude = latitude;
    _longitude = longitude;
    _bus.dispatch(ModelUpdateEvent::LOCATION_CHANGE);
}

void ApplicationStateModel::startPollingForOnlineStatus() {
    _bus.dispatch(SetDataEvent::START_POLLING_FOR_ONLINE_STATUS);
}

void ApplicationStateModel::stopPollingForOnlineStatus() {
    _bus.dispatch(SetDataEvent::STOP_POLLING_FOR_ONLINE_STATUS);
}

void ApplicationStateModel::setOnlineStatus(bool online) {
    _online = online;
    _bus.dispatch(ModelUpdateEvent::ONLINE_STATUS_CHANGE, online);
}
