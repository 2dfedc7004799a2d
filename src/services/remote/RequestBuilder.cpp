/*
 * Fills one request with groups of keys. Each call changes the builder in place and returns it, so
 * calls chain and the wider groups are made from the narrower ones. The order of calls counts: a
 * removal takes out only what is in the request at that moment, and a key set later stays.
 */
#include "services/remote/RequestBuilder.h"

#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"
#include "vos/UserVO.h"

RequestBuilder& RequestBuilder::without(const QString& key) {
    _request.remove(key);
    return *this;
}

RequestBuilder& RequestBuilder::user(const UserVO& user) {
    return with("user_security_level", user.userSecurityLevel).with("user_control_id", user.userControlId);
}

RequestBuilder& RequestBuilder::rep(const UserVO& user) {
    return this->user(user).with("rep_control_id", user.repControlId);
}

RequestBuilder& RequestBuilder::repAndProvider(const UserVO& user) {
    return rep(user).with("provider_id_no", user.providerId);
}

RequestBuilder& RequestBuilder::visit(const ScheduleVO& schedule) {
    schedule.addKeysTo(_request);
    return *this;
}

RequestBuilder& RequestBuilder::shipment(const ScheduleVO& schedule) {
    // The removals must follow visit(), which hands the request to the schedule to add its keys.
    return visit(schedule).without("division_id_no").without("store_no");
}

RequestBuilder& RequestBuilder::storeProject(const ScheduleVO& schedule) {
    return visit(schedule).without("order_control_id_no");
}

RequestBuilder& RequestBuilder::position(double latitude, double longitude) {
    // The portal wants one space for "no fix yet".
    const auto text = [](double degrees) { return qIsNaN(degrees) ? QString(" ") : numberToText(degrees); };
    return with("lat", text(latitude)).with("lng", text(longitude));
}

RequestBuilder& RequestBuilder::teamMinutes(const QList<TeamMemberPtr>& members) {
    // No members means no "recordcount" at all, whereas members who all lack time give a
    // "recordcount" of 0.
    if (members.isEmpty())
        return *this;

    int count = 0;
    for (const TeamMemberPtr& member : members) {
        if (member->timeWorked <= 0)
            continue;
        // Counts only the members with time, so the numbered keys start at 1 and have no gaps:
        // times of 30, 0 and 45 give "actual_minutes1" = 30, "actual_minutes2" = 45 and a
        // "recordcount" of 2.
        const QString n = QString::number(++count);
        with("rep_control_id" + n, member->repControlId);
        with("actual_minutes" + n, member->timeWorked);
        flag("calculate_dtm_y_n" + n, member->calcDTM);
    }
    return with("recordcount", count);
}
