/*
 * Builds visits of any size from a serial number and a VisitSize, with no randomness, so equal
 * arguments give equal visits. generateVisit fills in the store and project, and planogramContent
 * writes the forms and questions in the portal's notation, from records made by itemRecord and
 * questionElements.
 */
#include "portal/Generator.h"

#include "portal/Notation.h"

namespace portal {

using namespace notation;

namespace {

// Every form has its own order of fields, and the position alone tells what a field is, so the
// arguments must not be rearranged. An unknown code ends the run.
QString itemRecord(const QString& form, int item) {
    const int id = 1000000 + item;
    const QString upc = generatedUpc(item);
    // Fifty items share a shelf: item 50 is on Shelf 1 and item 51 on Shelf 2.
    const QString category = QString("Shelf %1").arg((item - 1) / 50 + 1);
    const QString description = QString("Sample Product %1").arg(item);
    const QString model = QString("SP-%1").arg(item);
    const int storeItem = 2000000 + item;
    const int pack = 6;
    const char* range = "0-99";

    if (form == "pf")
        return record(id, upc, item, description, pack, storeItem, range);
    if (form == "inv")
        return record(category, id, model, description, pack, storeItem, range, upc);
    if (form == "of")
        return record(id, storeItem, model, description, category, pack, "checkbox", upc);
    if (form == "rf" || form == "edf" || form == "uf")
        return record(category, id, upc, model, description, storeItem, pack, range);
    qFatal("There is no form with the code %s", qPrintable(form));
}

QString questionElements(int firstId, int count) {
    QString xml;
    for (int i = 0; i < count; ++i) {
        // Both answers lead to the next question by its id, and 0 ends the chain. With firstId 101
        // and a count of 2, question 101 leads to 102, and 102 to 0.
        const int next = i + 1 < count ? firstId + i + 1 : 0;
        xml += textElement("q", record(firstId + i, QString("Is check %1 in order?").arg(i + 1), 1002, false, "radio",
                                       QString("1!|Yes!*%1").arg(next), QString("2!|No!*%1").arg(next)));
    }
    return xml;
}

QString formElement(const QString& form, int items) {
    QString xml = textElement("skbl", "N");
    // This form holds only settings, so it returns before any items are made, whatever their
    // number.
    if (form == "scanscreen") {
        return element(form, xml + textElement("scanscreenmin", "7") + textElement("scanscreenmax", "14") +
                                 textElement("screenname", "Shelf Scan") +
                                 textElement("screenhelptext", "Scan every product."));
    }

    QStringList records;
    for (int item = 1; item <= items; ++item)
        records << itemRecord(form, item);
    xml += textElement("items", records.join("!$\n"));
    // The first ids 11 and 21 keep the questions of these two forms apart from each other and from
    // those that start at 101 in planogramContent.
    if (form == "edf" || form == "uf")
        xml += questionElements(form == "edf" ? 11 : 21, 2);
    return element(form, xml);
}

QString planogramContent(const VisitSize& size) {
    QString forms;
    for (const QString& form : size.forms)
        forms += formElement(form, size.items);
    return element("forms", forms) + element("pq", textElement("pd", "30 min") + questionElements(101, size.questions));
}

} // namespace

Visit generateVisit(int serial, const VisitSize& size) {
    Visit visit{.name = QString("generated-%1").arg(serial),
                .store = {.id = 100000 + serial,
                          .number = 10000 + serial,
                          .name = QString("Samplemart %1").arg(serial),
                          .retailerId = 99,
                          .retailerName = "Samplemart",
                          .divisionId = 9,
                          .divisionName = "Central",
                          .address = QString("%1 Long Road").arg(serial),
                          .city = "Alder Falls",
                          .state = "OH",
                          .phone = "614-555-0199",
                          .position = {40.0, -83.0}},
                .project = {.id = 100000 + serial,
                            .name = QString("Shelf Review %1").arg(serial),
                            .description = "Review every shelf of the section."},
                .orderControlId = 1000000 + serial};

    // The content depends on the size alone, so it is made once and every planogram gets the same
    // text. Planogram ids start at 10001 in each visit and are therefore not unique across visits.
    const QString content = planogramContent(size);
    for (int i = 1; i <= size.planograms; ++i)
        visit.project.planograms << Planogram{10000 + i, QString("Section %1").arg(i), size.photos, 30, content};
    return visit;
}

QString generatedUpc(int item) {
    // Number system 4 is for a store's own use, so no real product has these codes.
    const QString digits = QString("49%1").arg(item, 9, 10, QChar('0'));
    // Digits at even indexes weigh 3 and the others 1. Item 1 gives 49000000001 and the sum 12 + 9
    // + 3 = 24, so the check digit is 6. The outer remainder below turns a 10 into 0 when the sum
    // is a multiple of ten.
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digits[i].digitValue() * (i % 2 == 0 ? 3 : 1);
    return digits + QString::number((10 - sum % 10) % 10);
}

} // namespace portal
