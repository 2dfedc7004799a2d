/*
 * Takes the app to a given point through its models instead of its screens. A request is started,
 * the wait lasts until the model is no longer loading, and a missing result or a wait that ran out
 * ends in an exception. The short cuts build on each other: selecting a visit looks it up in the
 * list, which is fetched if the model has none.
 */
#include "models/ApplicationStateModel.h"
#include "models/SchedulesModel.h"
#include "models/SelectedScheduleModel.h"
#include "models/UserModel.h"
#include "support/AppTest.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

#include <stdexcept>

namespace {

// Unlike gtest's ASSERT macros, an exception can also leave functions that return a value, and it
// ends the callers too.
void require(bool holds, const QString& failure) {
    if (!holds)
        throw std::runtime_error(failure.toStdString());
}

} // namespace

void AppTest::signIn(const portal::Rep& rep) {
    auto& users = get<UserModel>();
    auto& state = get<ApplicationStateModel>();
    const auto isAnswered = [&] { return !users.loading(); };

    users.loginUser(rep.email, rep.password, false, 0);
    require(waitUntil(isAnswered) && users.selectedUser(), "Could not sign in as " + rep.email);
    if (state.currentView() == ViewTitles::MOBILE_TERMS_AND_CONDITIONS_VIEW) {
        users.acceptMobileTermsAndConditions(0);
        require(waitUntil(isAnswered) && users.selectedUser()->mobileTermsAccepted, "Could not accept the terms");
        state.moveToView(ViewTitles::MAIN_MENU_VIEW);
    }
}

ScheduleList AppTest::loadList() {
    auto& schedules = get<SchedulesModel>();
    schedules.getList();
    require(waitUntil([&] { return !schedules.loading(); }) && schedules.list(), "Could not load the list");
    return *schedules.list();
}

SchedulePtr AppTest::listedVisit(const QString& name) {
    const portal::Visit visit = portal.visit(name);
    const ScheduleKey key{visit.store.retailerId, visit.store.divisionId, visit.store.id, visit.project.id,
                          visit.orderControlId};

    const SchedulesModel::Schedules known = get<SchedulesModel>().list();
    const ScheduleList list = known ? *known : loadList();
    const auto found = std::ranges::find(list, key, &ScheduleKey::scheduleKey);
    require(found != list.end(), "The list has no visit " + name);
    return *found;
}

SchedulePtr AppTest::selectVisit(const QString& name) {
    SchedulePtr visit = listedVisit(name);
    auto& model = get<SelectedScheduleModel>();
    model.setSelectedSchedule(visit);
    // A visit not yet on the device is downloaded, and one that is there but not in memory is read
    // back. If it is both, no load is started.
    if (!visit->availableOffline)
        model.loadSelectedSchedule();
    else if (!visit->loaded)
        model.localLoadSelectedSchedule();
    require(waitUntil([&] { return !visit->loading; }) && visit->availableOffline, "Could not download " + name);
    return visit;
}

void AppTest::leavePrecallOnItsWay() {
    signIn();
    selectVisit("steps");
    // The hold must be in place before the precall is sent, or the reply could arrive first.
    portal.hold(ServiceConfigUtil::ACTION_CONFIRM_PRECALL);
    get<SelectedScheduleModel>().confirmPrecall("Glenn Okafor", "Store Manager", {}, 0);
    require(waitUntil([&] { return portal.heldCount() == 1; }), "The precall did not reach the portal");
}
