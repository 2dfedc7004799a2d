/*
 * Answers the app's requests on behalf of the portal. act() looks up the handler for the action,
 * finds the rep, the visit and the planogram as far as that handler needs them, and refuses the
 * request if one is missing. Handlers change the office through the pointers in Call, so later
 * requests see what earlier ones did. The replies are plain text: a bare "0" or number, fields
 * joined by "~", or a longer text built elsewhere.
 */
#include "portal/Actions.h"

#include "portal/Fixtures.h"
#include "portal/Notation.h"
#include "portal/TextReplies.h"
#include "portal/XmlReplies.h"

#include <QtMath>

#include <algorithm>

namespace portal {

namespace {

// The limit itself still counts as near, because only greater distances are removed.
constexpr double NEARBY_KM = 25;
// Length of one degree of latitude: an earth radius of 6371 km gives 2 * pi * 6371 / 360, or about
// 111.2.
constexpr double KM_PER_DEGREE = 111.2;

/// A request with the rep and the visit that it names.
struct Call {
    Office& office;
    const Request& request;
    // Set by act() only as far as the action's Needs go, and null otherwise. A handler registered
    // for Rep must not touch `visit`.
    Rep* rep = nullptr;
    Visit* visit = nullptr;
};

// The plain success reply. It also serves directly as the handler for actions that are accepted
// without changing anything in the office.
Response done(const Call&) {
    return Response::text("0");
}

Response confirmation(const Call& call) {
    return Response::text("error=0~confirmation=" + call.office.nextConfirmation());
}

/// Some portals confirm every photo of a visit with one text.
Response photoConfirmation(const Call& call) {
    const QString& same = call.visit->photoConfirmation;
    return same.isEmpty() ? confirmation(call) : Response::text("error=0~confirmation=" + same);
}

Response signIn(const Call& call) {
    return Response::text(signInReply(call.office, *call.rep));
}

Response updateTerms(const Call& call) {
    // Any value other than "Y" sets the acceptance back to false.
    call.rep->termsAccepted = call.request.value("mobile_terms_accepted") == "Y";
    return done(call);
}

Response appVersion(const Call& call) {
    return Response::text(call.office.appVersion);
}

Response schedules(const Call& call) {
    return Response::text(scheduleListReply(call.office.openVisits(*call.rep), *call.rep, call.office.today()));
}

Response nearbySchedules(const Call& call) {
    bool hasLat = false;
    bool hasLng = false;
    // Both numbers have to parse. A request with only a latitude is measured from the rep's home,
    // not from half a position.
    const Position sent{call.request.value("lat").toDouble(&hasLat), call.request.value("lng").toDouble(&hasLng)};
    // A desktop seldom has a fix, and should still see a nearby list.
    const Position here = hasLat && hasLng ? sent : call.rep->home;

    QList<Visit> visits = call.office.openVisits(*call.rep);
    visits.removeIf([&](const Visit& visit) {
        const Position there = visit.store.position;
        // Degrees of longitude shrink towards the poles. At latitude 60 the cosine is 0.5, so a
        // store 0.4 degrees to the east counts as 0.2, or about 22 km, and stays on the list;
        // without the factor it would be 44 km and drop out.
        const double east = (there.lng - here.lng) * qCos(qDegreesToRadians(here.lat));
        return qHypot(there.lat - here.lat, east) * KM_PER_DEGREE > NEARBY_KM;
    });
    return Response::text(scheduleListReply(visits, *call.rep, call.office.today()));
}

Response details(const Call& call) {
    return Response::text(detailsReply(call.office, *call.visit));
}

Response rescheduleValues(const Call& call) {
    return Response::text(rescheduleReply(call.office, *call.visit, *call.rep));
}

Response reschedule(const Call& call) {
    const QString wish = call.request.value("data_action");
    if (wish == "reschedule") {
        // Looks the date up among those on offer. An unknown id yields an invalid date, which is
        // refused below.
        const QDate date =
            datesOnOffer(*call.visit, call.office.today()).value(call.request.value("newcalendar_id_no"));
        const QString reason = notation::choice(call.request.value("resched_reason_control_id"), {});
        const bool reasonKnown = std::ranges::any_of(choices("rescheduleReasons"),
                                                     [&](const QString& entry) { return entry.startsWith(reason); });
        // Both checks come before any change, so a refused wish leaves the visit's date and status
        // as they were.
        if (!date.isValid() || !reasonKnown)
            return Response::refused("That date or reason is not on offer.");
        call.visit->movedTo = date;
    } else if (wish != "confirm") {
        return Response::refused("A visit can only be confirmed or rescheduled.");
    }
    // Reached by both wishes: a rescheduled visit counts as confirmed too.
    call.visit->status = "Confirmed";
    return done(call);
}

Response precall(const Call& call) {
    return Response::text(precallReply(*call.visit));
}

Response components(const Call& call) {
    return Response::text(componentsReply(*call.visit, call.office.today()));
}

Response confirmComponents(const Call& call) {
    call.visit->componentsReceived = true;
    return done(call);
}

Response documentAddress(const Call& call) {
    // The id and the file name must both match. A document that is only listed gets the same
    // answer as an unknown one, and that answer is ordinary text, not a refusal. std::as_const
    // keeps the loop from detaching the Qt container.
    for (const Document& document : std::as_const(call.office.documents)) {
        if (document.id == call.request.value("train_control_id").toInt() &&
            document.fileName == call.request.value("train_filename") && !document.listedOnly)
            return Response::text(call.office.addressOf(document));
    }
    return Response::text("Document Not Available");
}

Response workOrder(const Call& call) {
    const Request& request = call.request;
    call.visit->completePlanograms << request.value("plano_id_no").toInt();
    // The signoff goes back out inside a record, where a "~" would shift the fields.
    const auto field = [&](const char* key) { return request.value(key).replace('~', '-'); };
    // Each planogram's work order overwrites the signoff, so the last one sent stands for the
    // visit.
    call.visit->signoff = {field("store_signoff_name"), field("store_signoff_position"), field("store_signoff_date"),
                           field("store_signoff_comments")};
    // A bare number, unlike confirmation(), which wraps it in "error=0~confirmation=".
    return Response::text(call.office.nextConfirmation());
}

Response payroll(const Call& call) {
    call.visit->finished = true;
    return done(call);
}

Response errorReport(const Call& call) {
    return Response::text("error=0~error_id_no=" + call.office.nextConfirmation());
}

// The order matters: act() compares with >=, so each level includes the ones before it. Planogram
// therefore also requires a rep and a visit.
enum class Needs { Nobody, Rep, Visit, Planogram };

struct Handler {
    Needs needs = Needs::Nobody;
    Response (*run)(const Call&) = nullptr;
};

Handler handlerOf(const QString& action) {
    // Built on the first call and kept. A new action needs an entry with the lowest level that
    // covers everything its handler reads from Call.
    static const QHash<QString, Handler> handlers{
        {"checkUserPass", {Needs::Rep, signIn}},
        {"update_mobile_terms", {Needs::Rep, updateTerms}},
        {"get_mobile_kx_app", {Needs::Rep, appVersion}},
        {"i_field_portal_schedule_review", {Needs::Rep, schedules}},
        {"geo_i_field_portal_schedule_review", {Needs::Rep, nearbySchedules}},
        {"i_field_store_project_detail_review", {Needs::Visit, details}},
        {"getRescheduleValues", {Needs::Visit, rescheduleValues}},
        {"setReschedule", {Needs::Visit, reschedule}},
        {"i_field_fixture_receipt_confirm", {Needs::Visit, components}},
        {"set_i_field_fixture_receipt_confirm", {Needs::Visit, confirmComponents}},
        {"x_store_precall_review", {Needs::Visit, precall}},
        {"set_x_store_precall_review", {Needs::Visit, done}},
        {"action_set_ivr_info", {Needs::Visit, done}},
        {"readDoc", {Needs::Nobody, documentAddress}},
        {"set_i_store_work_order_pop_order", {Needs::Planogram, done}},
        {"set_i_store_work_order_pop_returns", {Needs::Planogram, done}},
        {"set_i_store_work_order_pop_oos", {Needs::Planogram, done}},
        {"set_i_store_work_order_pop_inv", {Needs::Planogram, done}},
        {"setUpcData", {Needs::Planogram, confirmation}},
        {"setScanData", {Needs::Planogram, done}},
        {"set_i_store_work_order_process_full_complete", {Needs::Planogram, workOrder}},
        {"i_field_store_work_order_payroll_process", {Needs::Visit, payroll}},
        {"set_photoload", {Needs::Planogram, photoConfirmation}},
        // An error can be reported before anybody has signed in.
        {"set_error", {Needs::Nobody, errorReport}},
    };
    // An action has to be in the table: a default Handler has no function to run, and act() calls
    // `run` without testing it.
    Q_ASSERT(handlers.contains(action));
    return handlers.value(action);
}

} // namespace

// The checks build on each other: the visit is looked up for the rep, and the planogram within the
// visit. The handler runs only after all the checks it needs, so a request refused here never
// reaches it.
Response act(Office& office, const Request& request) {
    const Handler handler = handlerOf(request.action);
    Call call{office, request};

    if (handler.needs >= Needs::Rep) {
        call.rep = office.repOf(request);
        if (!call.rep)
            return Response::refused(request.has("user_pass") ? "The e-mail address or password is not correct."
                                                              : "The portal does not know this rep.");
    }
    if (handler.needs >= Needs::Visit) {
        call.visit = office.visitOf(request, *call.rep);
        if (!call.visit)
            return Response::refused("This visit is not on your schedule.");
    }
    if (handler.needs >= Needs::Planogram) {
        const auto& planograms = call.visit->project.planograms;
        // Compares ids only within this visit's project. With planograms 11 and 12, a request for
        // 13 is refused even if another visit has it.
        if (std::ranges::count(planograms, request.value("plano_id_no").toInt(), &Planogram::id) == 0)
            return Response::refused("This planogram is not part of the visit.");
    }
    return handler.run(call);
}

} // namespace portal
