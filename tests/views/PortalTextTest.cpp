/*
 * Checks that text from the portal is cut and set apart on the screen while the models keep it
 * whole. The first test takes PortalText::shown alone, through a table of inputs. The others put
 * awkward text into the portal's visits before the app fetches them, walk to the screen that shows
 * it, and compare the item's text with the rule and the model's with the original. Replies of
 * fifty megabytes must be refused with a message, without harm to a visit already stored.
 */
#include "views/components/PortalText.h"

#include "models/SelectedScheduleModel.h"
#include "support/PlanogramScreenTest.h"
#include "support/pages/EntryPages.h"
#include "support/pages/ScheduleListPage.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/AnswerVO.h"

#include <QAccessible>
#include <QTextLayout>

namespace {

constexpr qsizetype MEGABYTE = 1 << 20;
const QString UNREADABLE = "The portal's reply could not be read. Please try again.";
// Unicode's direction controls: FSI opens an isolate that takes its direction from its first
// strong letter, PDI closes it, and RLO forces what follows to run right to left.
const QChar FSI(0x2068);
const QChar PDI(0x2069);
const QChar RLO(0x202E);

QString isolated(const QString& text) {
    return QString(FSI) + text + PDI;
}

/// Letters with a space now and then, as a long name would have them.
QString longText(qsizetype size) {
    QString text;
    text.reserve(size);
    // Adds 15 characters a round and may overshoot, so the result is cut to size: 20 takes two
    // rounds, 30 characters, and gives "Westfork Plaza Westf".
    while (text.size() < size)
        text += "Westfork Plaza ";
    return text.left(size);
}

class PortalTextTest : public PlanogramScreenTest<DeviceTest> {
protected:
    // Needs a rep who is signed in, and returns once the list is idle, so that its rows can be
    // looked up.
    void openList() {
        EntryPages(*this).openFromMenu("Schedules");
        list.waitUntilIdle();
    }

    /// Whatever a row or a text control puts on the screen, which is also what a screen reader is given.
    static QString shown(QQuickItem* item) { return item->property("text").toString(); }

    ScheduleListPage list{*this};
};

} // namespace

TEST(PortalTextRuleTest, TextIsSetApartWithoutControlsAndCutWhereNobodyReadsOn) {
    const QString atLength(PortalText::SHOWN_LENGTH, 'x');
    // One character that takes two QChars. Placed after one less than the limit it straddles the
    // cut, and the last case expects both halves to be kept, one QChar over the limit.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The null character, the carriage return and the escape are dropped, while newline and tab
    // stay. Text with nothing left gets no isolate at all, and text of exactly the limit gets no
    // ellipsis.
    const struct {
        QString given;
        QString shown;
    } cases[] = {
        {"", ""},
        {QString(1, QChar(0)), ""},
        {"Riverside", isolated("Riverside")},
        {QString("North") + QChar(0) + "gate\r\n\tAisle 4\x1b", isolated("Northgate\n\tAisle 4")},
        // An isolate closed too often would close the one around the text; one left open would swallow it.
        {QString(PDI) + RLO + "Elm", isolated(QString(RLO) + "Elm")},
        {QChar(0x2067) + QString("Elm"), isolated(QChar(0x2067) + QString("Elm") + PDI)},
        {atLength, isolated(atLength)},
        {atLength + "yz", isolated(atLength + QChar(0x2026))},
        // Never half a character.
        {atLength.chopped(1) + smile + "y", isolated(atLength.chopped(1) + smile + QChar(0x2026))},
    };
    // Only the first 20 characters go into a failure message, since some inputs are as long as the
    // limit.
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(PortalText::shown(given), expected) << given.left(20).toStdString();
}

TEST_F(PortalTextTest, AStoreNameOfAMegabyteIsShownCutAndKeptWhole) {
    const QString name = longText(MEGABYTE);
    portal.changeVisit("quick", [&](portal::Visit& visit) { visit.store.name = name; });
    launch();
    signIn();
    openList();

    const SchedulePtr visit = listedVisit("quick");
    QQuickItem* row = list.row(visit);
    const QString store = shown(item("leadDisplay", row));
    // The three extra are FSI, the ellipsis and PDI around the cut text.
    EXPECT_LE(store.size(), PortalText::SHOWN_LENGTH + 3);
    EXPECT_TRUE(store.startsWith(FSI + name.left(100)));
    // The description holds more of the row than the store name, so it is given some room, but far
    // less than a megabyte.
    EXPECT_LE(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Description).size(),
              PortalText::SHOWN_LENGTH + 100);

    type("filterText", "Westfork Plaza");
    EXPECT_EQ(list.row(visit), row);

    list.tapVisit(visit);
    waitForView("SummaryView");
    // The details arrive after the view opens and are null until then, and the last check reads
    // through them.
    waitFor("the details", [&] { return visit->details != nullptr; });
    EXPECT_LE(shown(item("storeLabel")).size(), PortalText::SHOWN_LENGTH + 3);
    EXPECT_EQ(visit->storeName, name);
    EXPECT_EQ(visit->details->storeName, name);
}

TEST_F(PortalTextTest, AQuestionTextOfAMegabyteIsShownCutAndKeptWhole) {
    const QString text = longText(MEGABYTE);
    const QString name = portal.addVisit().name;
    portal.changeVisit(name, [&](portal::Visit& visit) {
        // A reference, so that the replacement changes the portal's own content and not a copy.
        QString& content = visit.project.planograms.first().content;
        content.replace("Is check 1 in order?", text);
    });
    launchOnMenu(name);
    pages.openQuestions();

    EXPECT_LE(shown(item("headerLabel")).size(), PortalText::SHOWN_LENGTH + 3);
    EXPECT_EQ(planogram->questions.constFirst()->questionText, text);
    // The long question must still be one that can be answered and finished.
    pages.answerAndEnd({"Yes"});
    waitForView("SignoffView");
}

TEST_F(PortalTextTest, RepliesLargerThanAnyPortalsAreRefusedAsUnreadable) {
    launch();
    signIn();
    // Fetched before the oversized replies, so that the check below can show that this visit is
    // still available offline after one of them.
    const SchedulePtr stored = selectVisit("forms");
    // The description is 52,428,800 characters of ordinary words, so only its length sets this
    // reply apart.
    portal.changeVisit("quick", [](portal::Visit& visit) { visit.project.description = longText(50 * MEGABYTE); });
    openList();

    list.tapVisit(listedVisit("quick"));
    EXPECT_EQ(textOf("errorLabel"), UNREADABLE);
    EXPECT_TRUE(stored->availableOffline);
    tap("homeButton");

    portal.reply(ServiceConfigUtil::ACTION_LIST_OF_SCHEDULES, QByteArray(50 * MEGABYTE, 'a'));
    tap("refreshButton");
    list.waitUntilIdle();
    EXPECT_EQ(textOf("errorLabel"), UNREADABLE);
}

TEST_F(PortalTextTest, AStoreNameTurnsNothingElseInItsRowAroundNorCutsWhatAScreenReaderGets) {
    portal.changeVisit("quick", [](portal::Visit& visit) { visit.store.name = QString(RLO) + "Maple Grove"; });
    portal.changeVisit("forms", [](portal::Visit& visit) {
        visit.store.name = QString("North") + QChar(0) + "gate";
        visit.project.name = QString("Pet Care") + QChar(0) + " Order";
    });
    launch();
    signIn();
    openList();

    QQuickItem* row = list.row(listedVisit("quick"));
    const QString message = shown(item("messageDisplay", row));
    const QString date = listedVisit("quick")->currentSchedule.toString("MMM-dd");
    // Lays the row's message out again in its own font, to learn where each letter of the date
    // lands once directions are resolved.
    QTextLayout layout(message, item("messageDisplay", row)->property("font").value<QFont>());
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    const qsizetype start = message.indexOf(date);
    ASSERT_GE(start, 0);
    // Compares neighbours: a date such as "Mar-05" has six characters and gives five pairs, and x
    // must grow in each. An override leaking out of the store name would run the date backwards,
    // and x would fall.
    for (qsizetype i = start; i + 1 < start + date.size(); ++i)
        EXPECT_LT(layout.lineAt(0).cursorToX(int(i)), layout.lineAt(0).cursorToX(int(i + 1))) << date.toStdString();

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list.row(listedVisit("forms")));
    // Each expected piece stood after a null character, so finding it shows that the text was not
    // cut there.
    for (const auto& [kind, after] : {std::pair(QAccessible::Name, " Order"), {QAccessible::Description, "gate"}}) {
        const QString said = reader->text(kind);
        EXPECT_FALSE(said.contains(QChar(0)));
        EXPECT_TRUE(said.contains(after)) << said.toStdString();
    }
}

TEST_F(PortalTextTest, TheSummaryHeadingShowsTheProjectNameByTheRule) {
    const QString name = QString(RLO) + "Pet Care" + QChar(0) + " Order";
    portal.changeVisit("quick", [&](portal::Visit& visit) { visit.project.name = name; });
    launch();
    signIn();
    openList();

    const SchedulePtr visit = listedVisit("quick");
    list.tapVisit(visit);
    waitForView("SummaryView");
    // The expected text comes from the rule itself, which the table test covers; this checks only
    // that the heading applies it.
    EXPECT_EQ(shown(item("projectNameLabel")), PortalText::shown(name));
    EXPECT_EQ(visit->projectName, name);
}

TEST_F(PortalTextTest, AnAnswerLabelIsShownByTheRule) {
    const QString label = QString(RLO) + "Yes";
    const QString name = portal.addVisit().name;
    portal.changeVisit(
        name, [&](portal::Visit& visit) { visit.project.planograms.first().content.replace("1!|Yes", "1!|" + label); });
    launchOnMenu(name);
    pages.openQuestions();

    // Makes sure that the replacement in the content took effect, as the label would otherwise
    // still be a plain "Yes" and prove nothing.
    ASSERT_EQ(planogram->questions.constFirst()->answers.constFirst()->label, label);
    EXPECT_EQ(shown(item("radioButton")), PortalText::shown(label));
}

TEST_F(PortalTextTest, ThePlanogramScreensTitleShowsItsNameByTheRule) {
    const QString name = QString(RLO) + "Endcap 4";
    const QString visit = portal.addVisit().name;
    portal.changeVisit(visit, [&](portal::Visit& changed) { changed.project.planograms.first().name = name; });
    launchOnMenu(visit);

    // The name must arrive with its override intact, or the title would have nothing to set apart.
    ASSERT_EQ(planogram->planoDescription, name);
    EXPECT_EQ(shown(item("titleDisplay")), PortalText::shown(name));
}
