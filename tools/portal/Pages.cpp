/*
 * Builds the HTML pages from fixtures: a page's own fixture is filled with values and then set
 * into the shared frame. Pages for a rep need a sign-in that repOf accepts and, if a project is
 * named, a visit of that rep; public pages depend on their path alone. What goes wrong comes back
 * as a not-found response or as a refusal page.
 */
#include "portal/Pages.h"

#include "portal/Fixtures.h"
#include "portal/Paths.h"

namespace portal {

namespace {

// Lists only visits after today, so today's and earlier ones are left out. They come out by date
// because openVisits has sorted them. The three texts go into one arg call, which fills all places
// in one pass; a %1 within a project's name therefore stays as it is.
QString visitItems(const Office& office, const Rep& rep) {
    QString html;
    for (const Visit& visit : office.openVisits(rep)) {
        const QDate date = visit.date(office.today());
        if (date > office.today()) {
            html += QString("<li><b>%1</b><span>%2 · %3</span></li>\n")
                        .arg(visit.project.name.toHtmlEscaped(), date.toString(u"ddd, MMM d"),
                             visit.store.name.toHtmlEscaped());
        }
    }
    return html;
}

} // namespace

QStringList pageKeys() {
    return {"mobile_terms", "futureSchedule", "certification", "payroll",  "profile",           "notifications",
            "training",     "forms",          "contacts",      "external", "work_order_online", "downloads"};
}

Response repPage(Office& office, const Request& request) {
    // Checked first because the action becomes part of a fixture's file name below; only the
    // listed keys get that far.
    if (!pageKeys().contains(request.action))
        return Response::notFound();
    const Rep* rep = office.repOf(request);
    if (!rep)
        return refusalPage("The sign-in in the page's address is not correct.");

    // Texts are escaped here, on their way into HTML. The visits are markup already, with their
    // names escaped in visitItems, and must not be escaped again.
    QHash<QString, QString> values{{"name", rep->fullName().toHtmlEscaped()},
                                   {"email", rep->email.toHtmlEscaped()},
                                   {"phone", rep->phone.toHtmlEscaped()},
                                   {"repId", QString::number(rep->repControlId)},
                                   {"visits", visitItems(office, *rep)}};
    // Without a project in the request the page gets no visit values, and that is no error.
    if (request.has("project_id_no")) {
        const Visit* visit = office.visitOf(request, *rep);
        if (!visit)
            return refusalPage("This visit is not on your schedule.");
        values.insert({{"project", visit->project.name.toHtmlEscaped()},
                       {"description", visit->project.description.toHtmlEscaped()},
                       {"store", visit->store.name.toHtmlEscaped()},
                       {"order", QString::number(visit->orderControlId)}});
    }
    return Response::text(framed(fillIn(fixture("pages/" + request.action + ".html"), values)));
}

// The paths have no leading slash, so the one asked for must come without it too.
Response publicPage(const QString& path) {
    static const QHash<QString, QString> pages{{paths::PRIVACY, "privacy"},
                                               {paths::PASSWORD_RECOVERY, "password-recovery"},
                                               {paths::PHOTO_UPLOAD, "photo-upload"},
                                               {paths::APP_DOWNLOAD, "app-download"},
                                               {paths::WIFI_SIGN_IN, "wifi-sign-in"}};
    if (path == paths::MOVED_GUIDE)
        return {.status = 302, .location = "file:///sdcard/Download/guide.pdf"};
    return pages.contains(path) ? Response::text(framed(fixture("pages/" + pages[path] + ".html")))
                                : Response::notFound();
}

// The reason goes out twice: escaped in the page, and as it is in the refusal field, by which
// Portal marks the request as refused.
Response refusalPage(const QString& reason) {
    const QString content = fillIn(fixture("pages/refusal.html"), {{"reason", reason.toHtmlEscaped()}});
    return {.body = framed(content).toUtf8(), .status = 403, .refusal = reason};
}

QString framed(const QString& content) {
    return fillIn(fixture("pages/frame.html"), {{"content", content}});
}

} // namespace portal
