#include "portal/TextReplies.h"

#include "portal/Fixtures.h"
#include "portal/Notation.h"
#include "portal/Paths.h"

namespace portal {

using notation::record;

QString signInReply(const Office& office, const Rep& rep) {
    return record("S", rep.fullName(), rep.repControlId, rep.providerId, rep.termsAccepted, rep.securityLevel,
                  rep.userControlId, office.appVersion, office.appDownloadAddress());
}

QString scheduleListReply(const QList<Visit>& visits, const Rep& rep, QDate today) {
    QString reply;
    QDate groupDate;
    for (const Visit& visit : visits) {
        const Store& store = visit.store;
        const Project& project = visit.project;
        const QDate date = visit.date(today);
        if (groupDate.isValid())
            reply += date == groupDate ? "!$\n" : "!@\n";
        groupDate = date;

        const bool hardDate = false;
        reply +=
            record(date, store.id, store.number, store.name, store.city, store.state, project.id, project.name,
                   project.minutes(), visit.orderControlId, store.retailerId, store.divisionId, visit.status,
                   store.retailerName, store.divisionName, store.position.lat, store.position.lng, visit.isLedBy(rep),
                   hardDate, !project.components.isEmpty(), project.precall, visit.componentsReceived);
    }
    // The closing separator tells a list without visits from no reply at all.
    return reply + "!@";
}

QString precallReply(const Visit& visit) {
    const Store& store = visit.store;
    return record(store.number, store.address, store.city, store.state, store.phone) + "!$" +
           choices("managerTitles").join('~');
}

QString componentsReply(const Visit& visit, QDate today) {
    const Store& store = visit.store;
    return record(store.id, store.number, store.name, store.address, store.city, store.state, visit.project.id,
                  visit.project.name, visit.date(today), visit.project.components);
}

} // namespace portal
