/*
 * Finds the rep and the visit that a request speaks of and builds the addresses that replies hand
 * out. A caller asks repOf first, since visitOf and openVisits look for that rep in a visit's
 * team. Both lookups return pointers into the office's own lists, so a change through them lasts,
 * and neither list may grow or shrink while such a pointer is in use.
 */
#include "portal/Office.h"

#include "portal/Paths.h"

#include <algorithm>

namespace portal {

namespace {

/// An id that a request may carry. Actions differ in which they send, so one that was left out fits anything.
class SentId {
public:
    // A key that was sent without a readable number counts as sent, with the id 0, and not as left
    // out.
    SentId(const Request& request, const QString& key) : _sent(request.has(key)), _id(request.value(key).toInt()) {}

    [[nodiscard]] bool fits(int id) const { return !_sent || _id == id; }

private:
    bool _sent;
    int _id;
};

} // namespace

QString Office::addressOf(const Document& document) const {
    return baseUrl + paths::DOCUMENTS + document.fileName;
}

QString Office::appDownloadAddress() const {
    return appDownload.isEmpty() ? baseUrl + paths::APP_DOWNLOAD : appDownload;
}

Rep* Office::repOf(const Request& request) {
    const SentId repId(request, "rep_control_id"), enteredBy(request, "payroll_entry_by"),
        provider(request, "provider_id_no"), user(request, "user_control_id"), level(request, "user_security_level");

    const auto found = std::ranges::find_if(reps, [&](const Rep& rep) {
        // Reps without a password cannot sign in and are passed over. Only the sent e-mail address
        // is lowered, so a rep's own must be stored in lower case.
        return !rep.password.isEmpty() && repId.fits(rep.repControlId) && enteredBy.fits(rep.repControlId) &&
               provider.fits(rep.providerId) && user.fits(rep.userControlId) && level.fits(rep.securityLevel) &&
               (!request.has("user_email") || request.value("user_email").toLower() == rep.email) &&
               (!request.has("user_pass") || request.value("user_pass") == rep.password);
    });
    return found == reps.end() ? nullptr : &*found;
}

Visit* Office::visitOf(const Request& request, const Rep& rep) {
    const SentId retailer(request, "retailer_id_no"), division(request, "division_id_no"),
        storeId(request, "store_id_no"), storeNumber(request, "store_no"), project(request, "project_id_no"),
        order(request, "order_control_id_no");
    // This one action carries the store's id where all others carry its number.
    const bool idForNumber = request.action == "getRescheduleValues";

    const auto found = std::ranges::find_if(visits, [&](const Visit& visit) {
        const Store& store = visit.store;
        return order.fits(visit.orderControlId) && project.fits(visit.project.id) && storeId.fits(store.id) &&
               storeNumber.fits(idForNumber ? store.id : store.number) && retailer.fits(store.retailerId) &&
               division.fits(store.divisionId) && visit.team.contains(rep.repControlId);
    });
    return found == visits.end() ? nullptr : &*found;
}

// Works on a copy, so sorting leaves the office's order alone, and changes to the result do not
// reach the office.
QList<Visit> Office::openVisits(const Rep& rep) const {
    QList<Visit> open = visits;
    open.removeIf([&](const Visit& visit) { return visit.finished || !visit.team.contains(rep.repControlId); });
    // Stable, so visits of the same day keep the order in which the office lists them.
    std::ranges::stable_sort(open, {}, [now = today()](const Visit& visit) { return visit.date(now); });
    return open;
}

} // namespace portal
