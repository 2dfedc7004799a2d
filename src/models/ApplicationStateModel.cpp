#include "models/ApplicationStateModel.h"

#include "events/ModelUpdateEvent.h"
#include "events/MoveToViewEvent.h"
#include "events/SetDataEvent.h"
#include "services/local/PropertiesDatabase.h"
#include "vos/Properties.h"
#include "vos/ViewTitles.h"

ApplicationStateModel::ApplicationStateModel(EventBus& bus, const Clock& clock,
                                             const GeolocationService& geolocationService,
                                             PropertiesDatabase& properties, const AppSettings& settings)
    : APP_VERSION(settings.version),
      APP_NAME(settings.name),
      _bus(bus),
      _clock(clock),
      _geolocationService(geolocationService),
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

void ApplicationStateModel::resetClearTimes() {
    _setNextClearTime();
    // Failing this, an extension that has run its course is merely not resumed, as it is past.
    if (std::exchange(requestExtension, false))
        std::ignore = _properties.destroy(Properties::CLEAR_EXTENSION_ENDS);
}

std::optional<int> ApplicationStateModel::resumeClearTimes() {
    const qint64 ends = _properties.read(Properties::CLEAR_EXTENSION_ENDS).toLongLong();
    // Rounded up, so that the clear never comes early; and no longer than granted, should the clock have gone back.
    const qint64 left =
        std::min<qint64>((ends - _clock.now().toMSecsSinceEpoch() + 999) / 1000, WAIT_CLEAR_TIME_INTERVAL);
    _setNextClearTime();
    requestExtension = ends != 0;
    if (left <= 0) {
        resetClearTimes();
        return std::nullopt;
    }
    return int(left);
}

void ApplicationStateModel::grantExtension() {
    requestExtension = true;
    // Should this not be stored, the extension holds only while the app runs.
    std::ignore = _properties.write(Properties::CLEAR_EXTENSION_ENDS,
                                    _clock.now().addSecs(WAIT_CLEAR_TIME_INTERVAL).toMSecsSinceEpoch());
}

void ApplicationStateModel::_setNextClearTime() {
    const QDateTime now = _clock.now();
    const QTime time(CLEAR_HOUR, 0);
    _clearTime = QDateTime(now.date().addDays(now.time() > time ? 1 : 0), time);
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
