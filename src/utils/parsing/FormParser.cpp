#include "utils/parsing/FormParser.h"

#include "utils/parsing/ChoiceListParser.h"
#include "utils/parsing/QuestionParser.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"

#include <algorithm>

namespace {

using ItemReader = void (*)(const Record&, FormItemVO&);

void readRange(Field field, FormItemVO& item) {
    if (field.isMissing())
        return;
    item.orderRange = field.range();
    item.min = item.orderRange->min;
    item.max = item.orderRange->max;
}

void readOrderItem(const Record& record, FormItemVO& item) {
    item.itemControlId = record[0].integer();
    item.upc = record[1].text();
    item.mfgModelId = record[2].integer();
    item.itemDescription = record[3].text();
    item.packSize = record[4].integer();
    item.custItemNumber = record[5].text();
    readRange(record[6], item);
}

void readInventoryItem(const Record& record, FormItemVO& item) {
    item.popCategoryDescription = record[0].text();
    item.itemControlId = record[1].integer();
    item.mfgModelNumber = record[2].text();
    item.itemDescription = record[3].text();
    item.packSize = record[4].integer();
    item.custItemNumber = record[5].text();
    readRange(record[6], item);
    item.upc = record[7].text();
    item.count = 0;
}

void readOutOfStockItem(const Record& record, FormItemVO& item) {
    item.itemControlId = record[0].integer();
    item.custItemNumber = record[1].text();
    item.mfgModelNumber = record[2].text();
    item.itemDescription = record[3].text();
    item.planoItemLocation = record[4].text();
    item.packSize = record[5].integer();
    if (record[6].withoutWhiteSpace() == u"checkbox")
        item.max = 1;
    else
        readRange(record[6], item);
    item.upc = record[7].text();
}

/// The fields with which both a return and an audited item begin.
void readProduct(const Record& record, FormItemVO& item) {
    item.popCategoryDescription = record[0].text();
    item.itemControlId = record[1].integer();
    item.upc = record[2].text();
    item.mfgModelNumber = record[3].text();
    item.itemDescription = record[4].text();
    item.custItemNumber = record[5].text();
    item.packSize = record[6].integer();
}

void readReturnItem(const Record& record, FormItemVO& item) {
    readProduct(record, item);
    readRange(record[7], item);
}

void readAuditItem(const Record& record, FormItemVO& item) {
    readProduct(record, item);
    if (!record[7].isEmpty())
        readRange(record[7], item);
}

template <ItemReader readItem>
void readItemForm(XmlElement element, FormVO& form) {
    form.skipReportingReasons = ChoiceListParser::reportingReasons(element.child(u"rns").content());
    for (const Field entry : element.child(u"items").content().split(Separator::RECORDS)) {
        if (entry.isEmpty())
            continue;
        auto item = std::make_shared<FormItemVO>();
        item->count = FormItemVO::NO_COUNT;
        readItem(entry.split(Separator::FIELDS), *item);
        form.formItems << std::move(item);
    }
}

void readAuditForm(XmlElement element, FormVO& form) {
    readItemForm<readAuditItem>(element, form);
    form.questions = QuestionParser::questionsBelow(element);
}

void readScanForm(XmlElement element, FormVO& form) {
    form.minLength = element.child(u"scanscreenmin").content().integer();
    form.maxLength = element.child(u"scanscreenmax").content().integer();
    form.name = element.child(u"screenname").content().text();
    form.help = element.child(u"screenhelptext").content().text();
}

struct FormKind {
    QStringView code;
    QLatin1StringView type;
    void (*read)(XmlElement, FormVO&);
};

constexpr FormKind FORM_KINDS[] = {
    {u"pf", FormVO::ORDERS_LABEL, readItemForm<readOrderItem>},
    {u"inv", FormVO::INVENTORY_LABEL, readItemForm<readInventoryItem>},
    {u"of", FormVO::OUT_OF_STOCK_LABEL, readItemForm<readOutOfStockItem>},
    {u"rf", FormVO::RETURNS_LABEL, readItemForm<readReturnItem>},
    {u"edf", FormVO::MUPC_LABEL, readAuditForm},
    {u"uf", FormVO::UPC_LABEL, readAuditForm},
    {u"scanscreen", FormVO::SCAN_SCREEN_LABEL, readScanForm},
};

} // namespace

QList<FormPtr> FormParser::forms(XmlElement element, const PlanogramPtr& planogram) {
    QList<FormPtr> forms;
    for (const FormKind& kind : FORM_KINDS) {
        const QList<XmlElement> candidates = element.children(kind.code);
        if (std::ranges::all_of(candidates, &XmlElement::isEmpty))
            continue;

        auto form = std::make_shared<FormVO>();
        form->type = kind.type;
        form->planogram = planogram;
        form->skippable = candidates.first().child(u"skbl").content().flag();
        kind.read(candidates.first(), *form);
        forms << form;
    }
    return forms;
}
