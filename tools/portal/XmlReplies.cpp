#include "portal/XmlReplies.h"

#include "portal/Fixtures.h"
#include "portal/Notation.h"
#include "portal/Pages.h"

#include <QFileInfo>

#include <algorithm>

namespace portal {

using namespace notation;

namespace {

constexpr int DAYS_ON_OFFER = 7;
constexpr int SIGNOFF_DAYS = 3;

QString dateLabel(QDate date) {
    return date.toString(u"ddd MM/dd/yyyy");
}

double hoursEach(const Visit& visit) {
    return qRound(visit.project.minutes() / 15.0 / double(visit.team.size())) / 4.0;
}

QString projectRecord(const Visit& visit, QDate today) {
    const Store& store = visit.store;
    const Project& project = visit.project;
    const int storeControlId = store.id + 900000;
    const QString orderIds = QString("%1/%1").arg(visit.orderControlId);
    const QString shipment = project.components.isEmpty() ? record("", "", "")
                                                          : record("Bluegate Freight", visit.date(today).addDays(-2),
                                                                   QString("BG%1US").arg(visit.orderControlId));
    return record(project.id, project.name, store.retailerId, store.retailerName, store.divisionId, store.divisionName,
                  store.number, store.name, store.address, store.city, store.state, store.phone, store.id,
                  storeControlId, project.description, orderIds, visit.date(today), project.minutes(), project.checkIn,
                  !project.online, shipment);
}

QString statusRecord(const Visit& visit) {
    // From 350000 up the work order is closed.
    const char* progress = visit.isComplete()                   ? "Completed - 350000"
                           : visit.completePlanograms.isEmpty() ? "Scheduled - 200000"
                                                                : "In Progress - 300000";
    const Signoff& signoff = visit.signoff;
    return record(progress, signoff.name, signoff.position, signoff.date, signoff.comments);
}

QString teamElements(const Office& office, const Visit& visit) {
    QString xml;
    for (const int id : visit.team) {
        const auto rep = std::ranges::find(office.reps, id, &Rep::repControlId);
        if (rep == office.reps.end())
            qFatal("The portal visit %s names the unknown rep %d", qPrintable(visit.name), id);
        const int minutesWorked = 0;
        xml += textElement("t", record(id, rep->providerId, rep->firstName, rep->lastName, rep->phone, rep->email,
                                       visit.isLedBy(*rep), hoursEach(visit), minutesWorked, rep->districtManager));
    }
    return xml;
}

QString documentElements(const Office& office, const Visit& visit) {
    QString xml;
    for (const Document& document : visit.project.documents) {
        xml += textElement("doc",
                           record(document.id, document.title, document.fileName, QFileInfo(document.fileName).suffix(),
                                  office.addressOf(document), document.preprint));
    }
    return xml;
}

QString signoffElements(const Planogram& planogram, QDate today) {
    QStringList dates;
    for (int back = 0; planogram.offersDates && back < SIGNOFF_DAYS; ++back)
        dates << choice(field(today.addDays(-back)), dateLabel(today.addDays(-back)));
    const QStringList titles = planogram.offersTitles ? choices("managerTitles") : QStringList();
    return textElement("mt", titles.join('~')) + textElement("sdt", dates.join('~')) +
           textElement("ttm", QString("0-%1").arg(2 * planogram.minutes));
}

QString planogramElements(const Visit& visit, QDate today) {
    QString xml;
    for (const Planogram& planogram : visit.project.planograms) {
        const bool complete = visit.completePlanograms.contains(planogram.id);
        const bool barcodeRequired = planogram.content.contains("<scanscreen>");
        const QString head =
            record(planogram.id, planogram.name, complete, planogram.photos > 0 ? field(planogram.photos) : "NA",
                   !visit.project.components.isEmpty(), barcodeRequired, complete ? visit.signoff.date : "",
                   complete ? planogram.minutes : 0, planogram.minutes, complete ? "Complete" : "Open");
        xml += element("pog",
                       textElement("d", head) + planogram.content + element("ps", signoffElements(planogram, today)));
    }
    return xml;
}

} // namespace

QString detailsReply(const Office& office, const Visit& visit) {
    const QDate today = office.today();
    const QString descriptors = textElement("p", projectRecord(visit, today)) + textElement("s", statusRecord(visit)) +
                                element("tms", teamElements(office, visit)) +
                                element("tra", documentElements(office, visit));
    return fillIn(
        xmlDocument("details", element("pd", descriptors) + element("pogs", planogramElements(visit, today))),
        {{"today", field(today)}, {"tomorrow", field(today.addDays(1))}, {"nextWeek", field(today.addDays(7))}});
}

QString rescheduleReply(const Office& office, const Visit& visit, const Rep& rep) {
    const QDate today = office.today();
    const Store& store = visit.store;
    const QString head =
        record(visit.project.id, visit.project.name, store.id, store.retailerName, store.retailerId, store.name,
               store.address, store.city, store.state, visit.isLedBy(rep), hoursEach(visit));

    QStringList dates;
    const auto offer = datesOnOffer(visit, today);
    for (const auto& [code, date] : offer.asKeyValueRange())
        dates << choice(code, date.toString(office.rescheduleDateLabel));

    const QString terms = framed(fixture("pages/visit-terms.html"));
    return xmlDocument("reschedule", textElement("d", head) + textElement("nd", dates.join('~')) +
                                         textElement("rr", choices("rescheduleReasons").join('~')) +
                                         textElement("tc", terms));
}

QMap<QString, QDate> datesOnOffer(const Visit& visit, QDate today) {
    QMap<QString, QDate> dates;
    for (QDate date = today; dates.size() < DAYS_ON_OFFER; date = date.addDays(1)) {
        if (date != visit.date(today))
            dates.insert(date.toString(u"yyyyMMdd"), date);
    }
    return dates;
}

} // namespace portal
