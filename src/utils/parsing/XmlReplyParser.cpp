/*
 * Reads XML replies in two layers: elements are found by name, and the text in them is split into
 * records whose fields are copied by position. `fill` and `readEach` join the two layers, taking
 * one of the record readers as a function pointer. Missing elements read as empty, so optional
 * sections need no checks and simply leave defaults or empty lists. `scheduleDetails` measures the
 * planograms before it builds anything, then reads the project, status, team, documents and
 * planograms.
 */
#include "utils/parsing/XmlReplyParser.h"

#include "utils/parsing/ChoiceListParser.h"
#include "utils/parsing/FormParser.h"
#include "utils/parsing/QuestionParser.h"
#include "utils/parsing/XmlDocument.h"
#include "vos/DocVO.h"
#include "vos/PlanogramVO.h"
#include "vos/RescheduleDataVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/TeamMemberVO.h"

namespace {

// Reads fields 0 to 22 in order. The store number is kept as text here, whereas the flat schedule
// and component records read it as an integer.
void readProject(const Record& record, ScheduleDetailsVO& details) {
    details.projectId = record[0].integer();
    details.projectName = record[1].text();
    details.retailerId = record[2].integer();
    details.retailerName = record[3].text();
    details.divisionId = record[4].integer();
    details.divisionName = record[5].text();
    details.storeNumber = record[6].text();
    details.storeName = record[7].text();
    details.storeAddress = record[8].text();
    details.storeCity = record[9].text();
    details.storeState = record[10].text();
    details.storePhone = record[11].text();
    details.storeId = record[12].integer();
    details.storeControlId = record[13].integer();
    details.projectDescription = record[14].text();
    // Field 15 holds two order ids and is also kept whole: "12/34" gives 12, 34 and the string
    // "12/34".
    const Record orderIds = record[15].split(Separator::SLASH);
    details.rOrderControlId = orderIds[0].integer();
    details.oOrderControlId = orderIds[1].integer();
    details.rescheduleString = record[15].text();
    details.currentSchedule = record[16].date();
    details.totalProjectMinutes = record[17].number();
    details.ivrRequired = record[18].flag();
    details.showWorkorder = record[19].flag();
    details.carrier = record[20].textOrNull();
    details.expectedDeliveryDate = record[21].textOrNull();
    details.actualNumber = record[22].textOrNull();
}

// Field 0 joins a label and an id: "Open-3" gives the label "Open", the id 3 and the full text as
// the status string.
void readStatus(const Record& record, ScheduleDetailsVO& details) {
    const Record progress = record[0].split(Separator::DASH);
    details.progressLabel = progress[0].text();
    details.projectStatusId = progress[1].integer();
    details.projectStatusString = record[0].text();
    details.storeSignoffName = record[1].text();
    details.storeSignoffPosition = record[2].text();
    details.storeSignoffDate = record[3].text();
    details.storeSignoffComments = record[4].text();
}

void readTeamMember(const Record& record, TeamMemberVO& member) {
    member.repControlId = record[0].integer();
    member.providerId = record[1].integer();
    member.firstName = record[2].text();
    member.lastName = record[3].text();
    member.phone = record[4].text();
    member.email = record[5].text();
    member.teamLead = record[6].flag();
    member.assignedHours = record[7].number();
    member.repActualMinutes = record[8].number();
    member.isDM = record[9].flag();
    // Not part of the record: it is set for each member that is read.
    member.calcDTM = true;
}

void readTrainingDoc(const Record& record, DocVO& doc) {
    doc.trainControlId = record[0].integer();
    doc.trainName = record[1].text();
    doc.trainFilename = record[2].text();
    doc.fileType = record[3].text();
    doc.fileUrl = record[4].text();
    doc.preprintRequired = record[5].flag();
}

void readPlanogramRecord(const Record& record, PlanogramVO& planogram) {
    planogram.planoId = record[0].integer();
    planogram.planoDescription = record[1].text();
    planogram.complete = record[2].flag();
    // "NA" means that no photos are required. The match is exact, so any other text is read as a
    // number.
    planogram.projectMinimumPhotosRequired = record[3].view() == u"NA" ? 0 : record[3].number();
    planogram.projectShipPopKitRequired = record[4].flag();
    planogram.projectBarcodeIdRequired = record[5].flag();
    planogram.completeDate = record[6].text();
    planogram.completeMinutes = record[7].number();
    planogram.avgInstoreMinutes = record[8].number();
    planogram.pogStatus = record[9].text();
}

void readRescheduleRecord(const Record& record, RescheduleDataVO& data) {
    data.projectId = record[0].integer();
    data.projectName = record[1].text();
    data.storeId = record[2].integer();
    data.retailerName = record[3].text();
    data.retailerId = record[4].integer();
    data.storeName = record[5].text();
    data.address = record[6].text();
    data.city = record[7].text();
    data.state = record[8].text();
    data.teamLead = record[9].flag();
    data.assignedHours = record[10].number();
}

/// Fills the object from the element's record. False when the element holds none.
template <class T>
bool fill(T& object, XmlElement element, void (*read)(const Record&, T&)) {
    // An empty element leaves the object as it was, so each caller decides whether the record is
    // optional.
    const Field content = element.content();
    if (!content.isEmpty())
        read(content.split(Separator::FIELDS), object);
    return !content.isEmpty();
}

// Keeps the order of the elements and drops those without a record, so the result can be shorter
// than the input.
template <class T>
QList<std::shared_ptr<T>> readEach(const QList<XmlElement>& elements, void (*read)(const Record&, T&)) {
    QList<std::shared_ptr<T>> objects;
    for (const XmlElement element : elements) {
        if (auto object = std::make_shared<T>(); fill(*object, element, read))
            objects << object;
    }
    return objects;
}

// The element's own record is optional: a planogram without one is still returned, with its forms,
// questions and signoff data.
PlanogramPtr readPlanogram(XmlElement element, const SchedulePtr& schedule) {
    auto planogram = std::make_shared<PlanogramVO>();
    fill(*planogram, element.child(u"d"), readPlanogramRecord);
    planogram->schedule = schedule;
    // The planogram already has its record and schedule when the form parser receives it, but not
    // yet its questions or signoff data.
    planogram->forms = FormParser::forms(element.child(u"forms"), planogram);

    const XmlElement questionnaire = element.child(u"pq");
    planogram->estimationTimeToComplete = questionnaire.child(u"pd").content().text();
    // Only questions below the "pq" element go into this list.
    planogram->questions = QuestionParser::questionsBelow(questionnaire);

    const XmlElement signoff = element.child(u"ps");
    planogram->managerTitles = ChoiceListParser::managerTitles(signoff.child(u"mt").content());
    planogram->signoffDates = ChoiceListParser::signoffDates(signoff.child(u"sdt").content());
    // The value is read as a range, of which only the upper end is kept.
    planogram->totalTeamMinutes = signoff.child(u"ttm").content().range().max;
    return planogram;
}

/// A planogram or question inside another is read again for each one around it, which can turn a megabyte of reply
/// into gigabytes of answers. Without such nesting no text is counted here more than twice.
bool wouldSwell(const QList<XmlElement>& planograms, qsizetype replySize) {
    constexpr qsizetype MAX_READINGS = 4;
    constexpr qsizetype SHORTEST_TAG = 4;
    // A reply of 1000 characters has a budget of 4000. A planogram with 300 characters of text, in
    // which two questions have 50 each, uses 304 + 54 + 54 = 412 of it.
    qsizetype budget = MAX_READINGS * replySize;
    for (const XmlElement planogram : planograms) {
        for (const XmlElement element : QList{planogram} + planogram.descendants(u"q")) {
            // The fixed cost makes elements without text count too, so a great many of them cannot
            // pass for free.
            budget -= SHORTEST_TAG + element.content().view().size();
            // Stopping here also bounds the work of this check, since the content of nested
            // elements overlaps.
            if (budget < 0)
                return true;
        }
    }
    return false;
}

} // namespace

// Returns null when the reply cannot be parsed, would swell or has no project record. The other
// sections may be absent.
ScheduleDetailsPtr XmlReplyParser::scheduleDetails(const QString& reply, const SchedulePtr& schedule) {
    const auto document = XmlDocument::parse(reply);
    if (!document)
        return nullptr;
    // This finds planograms at any depth, so one inside another is listed in its own right as well
    // as being part of the outer one's content.
    const QList<XmlElement> planograms = document->root().child(u"pogs").descendants(u"pog");
    // This has to come before the planograms are read, because reading them is what would use up
    // the memory.
    if (wouldSwell(planograms, reply.size()))
        return nullptr;

    auto details = std::make_shared<ScheduleDetailsVO>();
    const XmlElement descriptors = document->root().child(u"pd");
    if (!fill(*details, descriptors.child(u"p"), readProject))
        return nullptr;
    fill(*details, descriptors.child(u"s"), readStatus);
    details->schedule = schedule;
    details->teamMembers = readEach(descriptors.child(u"tms").descendants(u"t"), readTeamMember);
    details->trainingDocs = readEach(descriptors.child(u"tra").descendants(u"doc"), readTrainingDoc);
    for (const XmlElement planogram : planograms)
        details->planograms << readPlanogram(planogram, schedule);
    return details;
}

// An empty reply gives an object with defaults, while a reply that cannot be parsed gives null.
RescheduleDataPtr XmlReplyParser::rescheduleData(const QString& reply) {
    auto data = std::make_shared<RescheduleDataVO>();
    if (reply.isEmpty())
        return data;
    const auto document = XmlDocument::parse(reply);
    if (!document)
        return nullptr;

    // Elements point into `document`, so it must stay in place until the last of them has been
    // read.
    const XmlElement root = document->root();
    fill(*data, root.child(u"d"), readRescheduleRecord);
    data->dates = ChoiceListParser::rescheduleDates(root.child(u"nd").content());
    data->reasons = ChoiceListParser::rescheduleReasons(root.child(u"rr").content());
    data->termsOfAcceptance = root.child(u"tc").content().text();
    return data;
}
