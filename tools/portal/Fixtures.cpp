/*
 * Reads the compiled-in fixtures and builds the demo office from their JSON. fixture loads the
 * text, json parses it, and listOf runs a reader over each entry of an array, while withId
 * replaces ids by the records they stand for. A missing file, broken JSON or an unknown id ends
 * the run, so callers get no error to handle. A missing JSON property, by contrast, quietly
 * becomes zero, false or empty unless its reader gives another default.
 */
#include "portal/Fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace portal {

namespace {

// Fixtures are compiled in, so a broken one is a programming error and ends the run.
QJsonDocument json(const QString& path) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(fixture(path).toUtf8(), &error);
    if (document.isNull())
        qFatal("Portal fixture %s: %s", qPrintable(path), qPrintable(error.errorString()));
    return document;
}

// The element type of the list follows from what the reader returns. A value that is not an array,
// such as an absent property, gives an empty list.
template <class Read>
auto listOf(const QJsonValue& array, Read read) {
    QList<std::invoke_result_t<Read, QJsonValue>> list;
    for (const QJsonValue& entry : array.toArray())
        list << read(entry);
    return list;
}

// Gives a copy, so each visit owns its store and project, and a change to one visit's project does
// not show in another visit with the same id.
template <class Record>
Record withId(const QList<Record>& records, const QJsonValue& id) {
    const auto found = std::ranges::find(records, id.toInt(), &Record::id);
    if (found == records.end())
        qFatal("The portal fixtures refer to the unknown id %d", id.toInt());
    return *found;
}

// A plain function, so that a list of bare ids can go through listOf like the lists of records.
int readId(const QJsonValue& id) {
    return id.toInt();
}

Position readPosition(const QJsonValue& position) {
    return {position[0].toDouble(), position[1].toDouble()};
}

Rep readRep(const QJsonValue& rep) {
    return {.repControlId = rep["repControlId"].toInt(),
            .providerId = rep["providerId"].toInt(),
            .userControlId = rep["userControlId"].toInt(),
            .securityLevel = rep["securityLevel"].toInt(),
            .firstName = rep["firstName"].toString(),
            .lastName = rep["lastName"].toString(),
            .phone = rep["phone"].toString(),
            .email = rep["email"].toString(),
            .password = rep["password"].toString(),
            .districtManager = rep["districtManager"].toBool(),
            .termsAccepted = rep["termsAccepted"].toBool(),
            .home = readPosition(rep["home"])};
}

Store readStore(const QJsonValue& store) {
    return {.id = store["id"].toInt(),
            .number = store["number"].toInt(),
            .name = store["name"].toString(),
            .retailerId = store["retailerId"].toInt(),
            .retailerName = store["retailer"].toString(),
            .divisionId = store["divisionId"].toInt(),
            .divisionName = store["division"].toString(),
            .address = store["address"].toString(),
            .city = store["city"].toString(),
            .state = store["state"].toString(),
            .phone = store["phone"].toString(),
            .position = readPosition(store["position"])};
}

Document readDocument(const QJsonValue& document) {
    return {.id = document["id"].toInt(),
            .title = document["title"].toString(),
            .fileName = document["fileName"].toString(),
            .preprint = document["preprint"].toBool(),
            .listedOnly = document["listedOnly"].toBool()};
}

// `content` names a file below planograms/, whose whole text is stored in the record. The two
// offers are on unless the fixture turns them off.
Planogram readPlanogram(const QJsonValue& planogram) {
    return {.id = planogram["id"].toInt(),
            .name = planogram["name"].toString(),
            .photos = planogram["photos"].toInt(),
            .minutes = planogram["minutes"].toInt(),
            .content = fixture("planograms/" + planogram["content"].toString()),
            .offersTitles = planogram["managerTitles"].toBool(true),
            .offersDates = planogram["signoffDates"].toBool(true)};
}

// The fixture lists its documents by id, so the documents must have been read before any project.
Project readProject(const QJsonValue& project, const QList<Document>& documents) {
    return {.id = project["id"].toInt(),
            .name = project["name"].toString(),
            .description = project["description"].toString(),
            .precall = project["precall"].toBool(),
            .checkIn = project["checkIn"].toBool(),
            .online = project["online"].toBool(),
            .components = project["components"].toString(),
            .planograms = listOf(project["planograms"], readPlanogram),
            .documents = listOf(project["documents"], [&](const QJsonValue& id) { return withId(documents, id); })};
}

Visit readVisit(const QJsonValue& entry, const QList<Store>& stores, const QList<Project>& projects) {
    Visit visit{.name = entry["name"].toString(),
                .store = withId(stores, entry["store"]),
                .project = withId(projects, entry["project"]),
                .orderControlId = entry["order"].toInt(),
                .team = listOf(entry["team"], readId),
                .day = entry["day"].toInt()};
    // Without a status in the fixture, the visit keeps the one that its type starts with.
    visit.status = entry["status"].toString(visit.status);
    visit.photoConfirmation = entry["photoConfirmation"].toString();

    // A visit with a signoff counts as finished, so all planograms of its project are marked
    // complete too. The date stays a placeholder in the form that fillIn replaces, which keeps the
    // fixture free of a fixed day.
    if (const QJsonValue signoff = entry["signoff"]; signoff.isObject()) {
        visit.signoff = {signoff["name"].toString(), signoff["position"].toString(), "{{today}}",
                         signoff["comments"].toString()};
        for (const Planogram& planogram : std::as_const(visit.project.planograms))
            visit.completePlanograms << planogram.id;
    }
    return visit;
}

} // namespace

// The path is relative to the resource root of the portal. A name that comes from a request must
// be checked before it gets here, since a missing file stops the whole program.
QString fixture(const QString& path) {
    QFile file(":/portal/" + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Portal fixture %s is missing", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// Works in one pass over the original text, so a placeholder inside an inserted value is not
// filled in. A name without a value stays as it stands: with only `name` given as Ann, `{{name}}
// {{day}}` becomes `Ann {{day}}`.
QString fillIn(const QString& text, const QHash<QString, QString>& values) {
    static const QRegularExpression placeholder(R"(\{\{(\w+)\}\})");
    QString result;
    // Marks the end of the last match in the source text; what lies between it and the next match
    // is copied unchanged.
    qsizetype copied = 0;
    for (const auto& match : placeholder.globalMatch(text)) {
        result += QStringView(text).sliced(copied, match.capturedStart() - copied);
        result += values.value(match.captured(1), match.captured());
        copied = match.capturedEnd();
    }
    // Adds what follows the last placeholder, or the whole text if there was none.
    return result += QStringView(text).sliced(copied);
}

QStringList choices(const QString& name) {
    // Parsed at the first call and kept for later ones. A name that the file lacks gives an empty
    // list.
    static const QJsonDocument lists = json("choices.json");
    return lists[name].toVariant().toStringList();
}

Office demoOffice() {
    // The order is fixed by the references: projects look up documents, and visits look up stores
    // and projects. Each call reads everything anew, so a changed office can be replaced by a
    // fresh one.
    const auto documents = listOf(json("documents.json").array(), readDocument);
    const auto stores = listOf(json("stores.json").array(), readStore);
    const auto projects = listOf(json("projects.json").array(),
                                 [&](const QJsonValue& project) { return readProject(project, documents); });
    return {.reps = listOf(json("reps.json").array(), readRep),
            .visits = listOf(json("visits.json").array(),
                             [&](const QJsonValue& visit) { return readVisit(visit, stores, projects); }),
            .documents = documents};
}

} // namespace portal
