/*
 * Hands XML replies written by hand to ConversionUtil and checks the value objects that come back.
 * The helpers build on each other: itemOf puts one record into a form, planogramOf puts a form or
 * sign-off part into a one-planogram reply, and detailsOf converts the whole. The first tests name
 * replies that must give null, and the later ones pin down how text inside an element is split:
 * "~" between fields, "!$" between item records and "!*" between an id and its label. Each test
 * makes its own replies, so their order does not matter.
 */
#include "support/Testing.h"
#include "utils/ConversionUtil.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/RescheduleDataVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/TeamMemberVO.h"

namespace {

const QString SMALLEST = "<r><pd><p>7</p></pd></r>";

ScheduleDetailsPtr detailsOf(const QString& reply) {
    return ConversionUtil::convertStringToScheduleDetails(reply, nullptr);
}

PlanogramPtr planogramOf(const QString& content) {
    // The content must be convertible, since neither the details nor the list is checked before
    // use. The details go away with the return, and the shared pointer keeps the planogram alive.
    return detailsOf("<r><pd><p>7</p></pd><pogs><pog>" + content + "</pog></pogs></r>")->planograms.at(0);
}

FormItemVO itemOf(const QString& code, const QString& record) {
    // Separators stand before and after the record, so the pieces outside them must be dropped for
    // one item to remain. Both places of %1 are filled, which gives matching tags.
    const QString form = QString("<forms><%1><items>!$ %2 !$</items></%1></forms>").arg(code, record);
    const QList<FormItemPtr> items = planogramOf(form)->forms.at(0)->formItems;
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // one.
    EXPECT_EQ(items.size(), 1);
    return *items.at(0);
}

TEST(XmlReplies, UnusableDetailsAreNull) {
    QString attributes;
    // Every value is a quoted ">", which does not end the tag, so all 1,000 attributes belong to
    // the one root element.
    for (int index = 0; index < 1000; ++index)
        attributes += QString(" a%1 = '>'").arg(index);
    // The cases include a reply cut short by one character, a second root, well-formed HTML with
    // no details, a blank project id, an id outside pd, a bare ampersand and elements nested
    // 100,000 deep.
    const QString replies[] = {
        "",
        "Service unavailable",
        SMALLEST.chopped(1),
        SMALLEST + "<r/>",
        "<html><body>Sign in to the store's Wi-Fi</body></html>",
        "<r><pd><p> </p><s>Open - 1</s></pd></r>",
        "<r><p>7</p></r>",
        "<r" + attributes + "><pd><p>7</p></pd></r>",
        "<r><pd><p>7~Fish & Chips</p></pd></r>",
        "<r><pd><p>7</p></pd>" + QString("<q>").repeated(100'000) + QString("</q>").repeated(100'000) + "</r>",
    };
    for (const QString& reply : replies)
        EXPECT_FALSE(detailsOf(reply)) << qPrintable(reply.left(60));
}

TEST(XmlReplies, EntitiesNeitherFetchNorSwell) {
    QString laughs = "<!ENTITY e0 'ha'>";
    // Each level repeats the one before ten times: e1 is 20 characters long, and e12 would be 2
    // followed by 12 zeros.
    for (int level = 1; level <= 12; ++level)
        laughs += QString("<!ENTITY e%1 '%2'>").arg(level).arg(QString("&e%1;").arg(level - 1).repeated(10));
    // The entity is reached through text, through a default attribute value, through a local file
    // and through an external DTD. A plain doctype is accepted in a later test, so it is not the
    // doctype alone that gives null here.
    const QString doctypes[] = {
        "[" + laughs + "]",
        "[" + laughs + "<!ATTLIST p a CDATA '&e12;'>]",
        "[<!ENTITY e12 SYSTEM 'file:///etc/passwd'>]",
        "SYSTEM 'http://127.0.0.1/entities.dtd'",
    };
    for (const QString& doctype : doctypes)
        EXPECT_FALSE(detailsOf("<!DOCTYPE r " + doctype + "><r><pd><p>7~&e12;</p></pd></r>")) << qPrintable(doctype);
}

TEST(XmlReplies, NestingCannotMultiplyTheWork) {
    // Puts every planogram inside the one before it and every question likewise, with the content
    // innermost. If each level took in all that lies below it, 15 planograms, 30 questions and
    // 1,000 answers would come to 450,000 answers.
    const auto nested = [](int planograms, int questions, const QString& content) {
        return "<r><pd><p>7</p></pd><pogs>" + QString("<pog><pq>").repeated(planograms) +
               QString("<q>").repeated(questions) + content + QString("</q>").repeated(questions) +
               QString("</pq></pog>").repeated(planograms) + "</pogs></r>";
    };
    const QString answers = "1~Why?~1002~N~radio" + QString("~a").repeated(1000);
    EXPECT_FALSE(detailsOf(nested(15, 30, answers)));
    EXPECT_FALSE(detailsOf(nested(30, 0, QString("<q/>").repeated(1000))));

    // Nesting by itself is accepted: the inner and the outer q each count as a question.
    const auto details = detailsOf(nested(1, 2, answers));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->planograms.at(0)->questions.size(), 2);
}

TEST(XmlReplies, InchMarksAfterALessThanSignAreNoAttributes) {
    // In CDATA "<3" opens no tag and the inch marks after it open no quoted values. A count of
    // attributes that overlooked this would refuse the reply; instead the first item and the 1,000
    // repeats give 1,001.
    const QString items = "1~01~1~Toy, age <3~1~1~0-9" + QString("!$2~02~2~12\" shelf~1~2~0-9").repeated(1000);
    const auto details = detailsOf("<r><pd><p>7</p></pd><pogs><pog><forms><pf><items><![CDATA[" + items +
                                   "]]></items></pf></forms></pog></pogs></r>");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->planograms.at(0)->forms.at(0)->formItems.size(), 1001);
}

TEST(XmlReplies, MarkupThatSaysNothingIsPassedOver) {
    for (const QString prolog : {"\n <?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                 "<?xml version='1.0' encoding='ISO-8859-1'?>", "<!DOCTYPE any>"}) {
        // The root may have any name. Comments and processing instructions vanish, while the
        // entity, the CDATA and the character reference join the text around them before the ends
        // are trimmed. The text is decoded already, so the encoding named in the prolog must not
        // change "Pâté".
        const auto details = detailsOf(
            prolog +
            "<any xmlns='urn:x'><pd><p>\n7 ~ Pâté<!-- no --> &amp;<?pi?> <![CDATA[<b>]]>&#33; </p></pd></any>");
        ASSERT_TRUE(details) << qPrintable(prolog);
        EXPECT_EQ(details->projectName, "Pâté & <b>!");
    }
}

TEST(XmlReplies, DescriptorsSplitTheirCompoundFields) {
    // Counted from 0, the pair "61/62" is field 15 and "soon", six separators later, is field 21.
    const auto details = detailsOf("<r><pd><p>7" + QString(15, '~') +
                                   "61/62~~~~~~soon</p><s>In Progress - 3~Glenn</s>"
                                   "<tms><t>1</t><t> </t><more><t>3</t></more></tms><t>4</t></pd></r>");
    ASSERT_TRUE(details);
    EXPECT_EQ(std::tie(details->rOrderControlId, details->oOrderControlId, details->rescheduleString),
              std::tuple(61, 62, "61/62"));
    EXPECT_TRUE(details->carrier.isNull());
    EXPECT_EQ(details->expectedDeliveryDate, "soon");
    EXPECT_EQ(std::tie(details->progressLabel, details->projectStatusId, details->projectStatusString,
                       details->storeSignoffName),
              std::tuple("In Progress", 3, "In Progress - 3", "Glenn"));

    // The blank t is dropped, the one nested in "more" counts, and the one outside tms does not,
    // which leaves ids 1 and 3.
    ASSERT_EQ(details->teamMembers.size(), 2);
    const TeamMemberVO& member = *details->teamMembers[1];
    EXPECT_EQ(std::tie(member.repControlId, member.calcDTM, member.timeWorked), std::tuple(3, true, -1));
}

TEST(XmlReplies, SignoffListsKeepOnlyUsableEntries) {
    // Titles are not split at "!*", so each serves as both label and value. A date needs an id and
    // a label, which drops 2, Wed and 4, while the extra part after Fri is ignored. The minutes
    // are read after the dash with the space removed and the fraction cut: "5 10.9" gives 510.
    const PlanogramPtr planogram =
        planogramOf("<ps><mt>Manager ~~A!*B</mt><sdt>1 !* Mon~2~!*Wed~4!*~5!*Fri!*x</sdt><ttm>480 - 5 10.9</ttm></ps>");
    EXPECT_THAT(planogram->managerTitles,
                ElementsAre(LabelValueVO{"Manager", "Manager"}, LabelValueVO{"A!*B", "A!*B"}));
    EXPECT_THAT(planogram->signoffDates, ElementsAre(LabelValueVO{"Mon", "1"}, LabelValueVO{"Fri", "5"}));
    EXPECT_EQ(planogram->totalTeamMinutes, 510);
    EXPECT_EQ(planogramOf("<ps><ttm>480</ttm></ps>")->totalTeamMinutes, 0);
}

TEST(XmlReplies, FormsComeInAFixedOrderAndEmptyOnesAreLeftOut) {
    // The uf form is written first but comes out last. Of the two pf forms the first one counts,
    // so the Y of the second does not make it skippable, and the second forms element is passed
    // over.
    const PlanogramPtr planogram =
        planogramOf("<forms><uf><rns>1!*Closed~~!*No code~4</rns><x><q>9</q></x></uf><inv/><of> <!-- none --> </of>"
                    "<pf><skbl/><q>8</q></pf><pf><skbl>Y</skbl></pf></forms><forms><rf>ignored</rf></forms>");
    ASSERT_EQ(planogram->forms.size(), 2);

    const FormVO& orders = *planogram->forms[0];
    EXPECT_EQ(orders.type, "Orders");
    EXPECT_FALSE(orders.skippable);
    EXPECT_THAT(orders.formItems, IsEmpty());
    EXPECT_THAT(orders.questions, IsEmpty());

    const FormVO& audit = *planogram->forms[1];
    EXPECT_EQ(audit.type, "UPC Level Audit");
    EXPECT_EQ(audit.planogram.lock(), planogram);
    EXPECT_EQ(audit.questions.size(), 1);
    // Unlike a sign-off date, a reason with an id but no label is kept, with a null label; one
    // without an id is dropped.
    EXPECT_THAT(audit.skipReportingReasons, ElementsAre(LabelValueVO{"Closed", "1"}, LabelValueVO{{}, "4"}));
}

TEST(XmlReplies, EachFormHasItsOwnItemLayout) {
    // Takes only the values that differ between layouts. The records hold the same words in
    // another order, so a field read from the wrong place shows up as a swapped word.
    const auto item = [](int count, const QString& category, const QString& model, int modelId, const QString& place) {
        return std::tuple(31, count, category, "upc", model, modelId, "name", "cust", place, 6, 2, 9, IntRange{2, 9});
    };
    EXPECT_EQ(itemOf("pf", "31~upc~44~name~6~cust~2-9~unread").fields(), item(-1, {}, {}, 44, {}));
    EXPECT_EQ(itemOf("inv", "cat~31~model~name~6~cust~2-9~upc").fields(), item(0, "cat", "model", 0, {}));
    EXPECT_EQ(itemOf("of", "31~cust~model~name~shelf~6~2-9~upc").fields(), item(-1, {}, "model", 0, "shelf"));
    for (const char* code : {"rf", "edf", "uf"})
        EXPECT_EQ(itemOf(code, "cat~31~upc~model~name~cust~6~2-9").fields(), item(-1, "cat", "model", 0, {})) << code;
}

TEST(XmlReplies, ItemRanges) {
    // An empty range field counts as 0 to 0 for pf, but a record that ends before that field has
    // no range, and neither has uf with an empty one. Spaces inside a number are dropped, so "5 -
    // 1 0" runs from 5 to 10.
    const struct {
        const char* code;
        const char* record;
        int max;
        std::optional<IntRange> range;
    } cases[] = {
        {"pf", "1~~~~~~5 - 1 0", 10, IntRange{5, 10}},
        {"pf", "1~~~~~~0-2000000000", 2000000000, IntRange{0, 2000000000}},
        {"pf", "1~~~~~~", 0, IntRange{0, 0}},
        {"pf", "1~~~~~", 0, std::nullopt},
        {"of", "1~~~~~~check box", 1, std::nullopt},
        {"uf", "~1~~~~~~", 0, std::nullopt},
    };
    for (const auto& expected : cases) {
        const FormItemVO item = itemOf(expected.code, expected.record);
        EXPECT_EQ(item.max, expected.max) << expected.record;
        EXPECT_EQ(item.orderRange, expected.range) << expected.record;
    }
}

TEST(XmlReplies, RescheduleData) {
    // Here a date with a third part is dropped, where the sign-off list keeps it, so only Tue
    // remains.
    const auto data = ConversionUtil::convertStringToRescheduleData(
        "<r><d>7~Wall~4~Mart~12~Elm~5 Main St~Dover~OH~Y~1.5</d><nd>1!*Mon!*x ~ 2 !* Tue</nd><rr>8!*Ill~9</rr>"
        "<tc>&lt;p>Terms</tc></r>");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->fields(),
              std::tuple(7, "Wall", 4, "Mart", 12, "Elm", "5 Main St", "Dover", "OH", true, 1.5,
                         QList<LabelValueVO>{{"Tue", "2"}}, QList<LabelValueVO>{{"Ill", "8"}}, "<p>Terms"));

    // A list with a single entry and no "~" is not split at "!*"; the whole text becomes both
    // label and value.
    const auto lone = ConversionUtil::convertStringToRescheduleData("<r><nd>1 !* Mon</nd></r>");
    EXPECT_THAT(lone->dates, ElementsAre(LabelValueVO{"1 !* Mon", "1 !* Mon"}));
    EXPECT_FALSE(lone->termsOfAcceptance.isNull());

    // An empty reply still gives an object, with null terms, whereas a reply that breaks off gives
    // a null pointer.
    EXPECT_TRUE(ConversionUtil::convertStringToRescheduleData("")->termsOfAcceptance.isNull());
    EXPECT_FALSE(ConversionUtil::convertStringToRescheduleData("<r><nd>"));
}

} // namespace
