/*
 * Checks the main menu and the portal pages that it opens, above all which links leave the app,
 * which stay in the page and which are refused. The fixture starts every test signed in on the
 * menu. The link tests open a page, take its "viewport" pane, and tap a link or run a script that
 * jumps. The outcome is read in two places: device.links.opened holds what was handed to the
 * device, and errorLabel holds the refusal. Where cases share a page, a mail link followed after
 * each refusal clears the label, and the list is emptied, so that the next case starts from
 * nothing.
 */
#include "events/SetDataEvent.h"
#include "models/ApplicationStateModel.h"
#include "services/local/ErrorsDatabase.h"
#include "support/WebSteps.h"
#include "support/pages/EntryPages.h"
#include "utils/ServiceConfigUtil.h"
#include "views/mediators/ViewMediatorBase.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

constexpr char REFUSED[] = "This link cannot be opened from the app.";

// PortalPageTest is an alias of this fixture, so the page tests start from the menu too, under
// their own suite name.
class MainMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        // Both settings are in place before launch(), so the app starts with them. The fragment
        // documents.example is what makes an address on that host an outside link in the tests
        // below.
        settings.manualUrl = "https://documents.example/manual";
        settings.externalLinkFragments = {"documents.example", ""};
        launch();
        signIn();
        waitForView("MainMenuView");
    }

    EntryPages pages{*this};
};

using PortalPageTest = MainMenuTest;

/// Every text that the screen of this pane is given to show, in order, once it is not empty.
std::shared_ptr<const QStringList> recordTold(QQuickItem* pane) {
    // property() gives an invalid value for a name that an item does not have, so the climb stops
    // at the nearest parent with a mediator, or at null above the topmost item.
    QQuickItem* view = pane;
    while (view && !view->property("mediator").isValid())
        view = view->parentItem();
    // Null both when no parent had a mediator and when the one found is of another type, so the
    // single check below covers both cases.
    auto* mediator = qobject_cast<ViewMediatorBase*>(view ? view->property("mediator").value<QObject*>() : nullptr);
    if (!mediator)
        throw std::runtime_error("The pane has no screen");
    // Shared by the caller and the connection, so a change that comes after the test has let go of
    // its copy still has a list to write to.
    auto told = std::make_shared<QStringList>();
    // The mediator is also the context object, so the connection ends with it. The text is noted
    // at each change signal while it is not empty, so a text that stands through two signals is
    // listed twice.
    QObject::connect(mediator, &ViewMediatorBase::changed, mediator, [mediator, told] {
        if (const QString text = mediator->property("errorText").toString(); !text.isEmpty())
            *told << text;
    });
    return told;
}

} // namespace

TEST_F(MainMenuTest, EachPageOpensUnderItsTitleAndHomeLeadsBack) {
    const std::pair<QString, QString> rows[]{
        {"Future Schedules", "futureSchedule"},
        {"Certification", "certification"},
        {"Payroll", "payroll"},
        {"Profile", "profile"},
        {"Notifications", "notifications"},
        {"Training", "training"},
        {"Forms", "forms"},
        {"Contacts", "contacts"},
        {"External", "external"},
    };
    for (const auto& row : rows) {
        pages.openFromMenu(row.first);
        EXPECT_EQ(textOf("titleDisplay"), row.first);
        // The second name of a row is the key under which the portal logs the page, and it also
        // names the wait. Exactly one accepted request is expected, so a page that loads twice
        // fails here.
        waitFor(row.second, [&] { return portal.accepted(row.second).size() == 1 && !isShown("busyIndicator"); });
        tap("homeButton");
        // Checked after every row, so that a view left behind on the stack is found at the page
        // that left it.
        EXPECT_THAT(get<ApplicationStateModel>().viewStack(), ElementsAre("Main Menu"));
    }
}

// The manual opens no view of the app, so the menu is still there for the second tap. Two equal
// entries show that a repeated tap is not swallowed.
TEST_F(MainMenuTest, TheManualOpensInTheBrowserAtEveryTap) {
    pages.openFromMenu("Merchandiser Manual");
    pages.openFromMenu("Merchandiser Manual");
    EXPECT_THAT(device.links.opened, ElementsAre(QUrl(settings.manualUrl), QUrl(settings.manualUrl)));
}

TEST_F(MainMenuTest, StoredErrorsAreSentWhenTheMenuComesUp) {
    ErrorTO error;
    error.errorType = "error";
    ASSERT_TRUE(get<ErrorsDatabase>().create(error));
    // The menu was already up when the error was stored, so it has to come up again: Clear Data
    // covers it, and No leads back.
    pages.openFromMenu("Clear Data");
    tap("noButton");
    waitFor("the report", [&] { return portal.requests(ServiceConfigUtil::ACTION_SET_ERROR).size() == 1; });
}

TEST_F(PortalPageTest, OutsideLinksAndPdfsGoToTheBrowserAndOthersStay) {
    // This address and the last one in the list are on the portal itself and still have to leave,
    // so the host alone does not decide. The mixed case of PdF shows that the ending is matched in
    // either case.
    const QString photos = portal.baseUrl() + "vexo_portal/imagemanage/qvphotoload1.htx?store=4";
    const QList<QUrl> outside{QUrl("mailto:office@dravlin.example"), QUrl(photos), QUrl("https://documents.example/7"),
                              QUrl(portal.baseUrl() + "Guide.PdF")};
    pages.openFromMenu("Contacts");
    QQuickItem* pane = item("viewport");
    // Gives the page's first list link a new target and leaves its text alone, so the tap finds it
    // by the same words each time. The address is put into a quoted script string, so it must not
    // contain a single quote.
    const auto follow = [&](const QUrl& link) {
        runInPage(pane, QString("document.querySelector('li a').href = '%1'").arg(link.toString()));
        tapLink(pane, "Priya Raman");
    };

    for (const QUrl& link : outside) {
        follow(link);
        // The busy indicator must be gone as well: a link that has left the app must not leave the
        // pane waiting for a page.
        waitFor(link.toString(), [&] { return device.links.opened.contains(link) && !isShown("busyIndicator"); });
    }
    // Here .pdf is in the query and not in the path, so this is an ordinary page of the portal and
    // opens in the pane.
    follow(QUrl(portal.baseUrl() + "privacy.html?from=guide.pdf&page=2"));
    waitFor("the next page", [&] { return runInPage(pane, "location.pathname") == "/privacy.html"; });
    // Equal in order and number: each outside link went out once, and the last link added nothing.
    EXPECT_EQ(device.links.opened, outside);
}

TEST_F(PortalPageTest, AnOutsideLinkOfAnotherKindIsRefusedOnThePageAndOpensNothing) {
    pages.openFromMenu("External");
    QQuickItem* pane = item("viewport");
    const QUrl mail("mailto:office@dravlin.example");
    // The last two hold nothing that marks them as outside links: the pane cannot show them, and that is enough.
    for (const char* link : {"Mail this note", "Planogram on my phone", "Scan a shelf tag", "Text the office"}) {
        tapLink(pane, link);
        // The wait ends on either outcome, so a link that wrongly goes out fails at the next line
        // instead of running into the time limit.
        waitFor(link, [&] { return isShown("errorLabel") || !device.links.opened.isEmpty(); });
        EXPECT_THAT(device.links.opened, IsEmpty());
        EXPECT_EQ(textOf("errorLabel"), REFUSED);

        // The mail link is one that may leave, and following it takes the refusal away. Without
        // that, the next round's wait would be met by the old message.
        runInPage(pane, QString("document.querySelector('li a').href = '%1'").arg(mail.toString()));
        tapLink(pane, "Get the app");
        waitFor("the mail link", [&] { return device.links.opened.contains(mail) && !isShown("errorLabel"); });
        // Emptied for the same reason: an address left here would end the next wait at once.
        device.links.opened.clear();
    }
    // The page's own words are still there, so none of the links replaced it.
    EXPECT_TRUE(pageText(pane).contains("Shared by your team"));
}

TEST_F(PortalPageTest, ALinkThatTheEngineWouldDropIsRefusedOnThePageAndOpensNothing) {
    pages.openFromMenu("External");
    QQuickItem* pane = item("viewport");
    const QUrl mail("mailto:office@dravlin.example");
    for (const QString& link :
         {QString("file:///etc/hosts"), QString("file:///sdcard/Download/planogram.pdf"),
          QString("data:text/html,<p>Pasted</p>"), "view-source:" + portal.baseUrl() + "privacy.html"}) {
        // The target is set by script, but the jump itself comes from a tap, as it would from the
        // rep. Jumps that a script makes are covered by the next test.
        runInPage(pane, QString("document.querySelector('li a').href = '%1'").arg(link));
        tapLink(pane, "Get the app");
        waitFor(link, [&] { return isShown("errorLabel") || !device.links.opened.isEmpty(); });
        EXPECT_THAT(device.links.opened, IsEmpty()) << link.toStdString();
        EXPECT_EQ(textOf("errorLabel"), REFUSED) << link.toStdString();

        // The next link that goes out clears the refusal.
        runInPage(pane, QString("document.querySelector('li a').href = '%1'").arg(mail.toString()));
        tapLink(pane, "Get the app");
        waitFor("the mail link", [&] { return device.links.opened.contains(mail) && !isShown("errorLabel"); });
        device.links.opened.clear();
    }
    EXPECT_TRUE(pageText(pane).contains("Shared by your team"));
}

TEST_F(PortalPageTest, AJumpOrARedirectThatThePaneCannotShowIsRefusedOnThePageAndOpensNothing) {
    pages.openFromMenu("External");
    QQuickItem* pane = item("viewport");
    const QUrl mail("mailto:office@dravlin.example");
    // Returns the step to be run later. The script is copied into it, because the parameter is
    // gone by the time the step runs, while the pane outlives the table and may be held by
    // reference.
    const auto run = [&](const QString& script) { return [&, script] { runInPage(pane, script); }; };
    // Each row is a way to leave the page without a plain link to the target: a script's jump, a
    // redirect by the server, or an address that the page has made itself. All of them must end in
    // the same refusal.
    const std::pair<const char*, std::function<void()>> jumps[]{
        {"a script's jump to a file", run("location.href = 'file:///etc/hosts'")},
        {"a redirect to a file", [&] { tapLink(pane, "Store guide"); }},
        {"a script's jump to data", run("location.href = 'data:text/html,<p>Pasted</p>'")},
        {"a script's move to data", run("window.open('data:text/plain,Pasted', '_self')")},
        {"a script's jump to a page's source", run("location.href = 'view-source:' + location.href")},
        {"a script's jump to a stored file",
         run("location.href = 'filesystem:' + location.origin + '/temporary/a.html'")},
        {"a script's jump to a page that it made",
         run("location.assign(URL.createObjectURL(new Blob(['<p>Pasted</p>'], {type: 'text/html'})))")},
        {"a script's jump to a file that it made",
         run("location.href = URL.createObjectURL(new Blob(['%PDF-1.4'], {type: 'application/pdf'}))")},
        {"a script's jump to what another page made",
         run("location.href = 'blob:https://notes.example/0b7f7a56-7c1e-4b36-9d2c-5f0e8a1d2c3b'")},
        {"a tap on a page that it made",
         [&] {
             // The address exists only once the page has made it, so the script sets it on the
             // link, and the tap then follows it.
             runInPage(pane, "document.querySelector('li a').href = "
                             "URL.createObjectURL(new Blob(['<p>Pasted</p>'], {type: 'text/html'}))");
             tapLink(pane, "Get the app");
         }},
    };
    for (const auto& [what, jump] : jumps) {
        // The checks below are the same for all rows, so the trace names the jump that failed.
        SCOPED_TRACE(what);
        jump();
        waitFor(what, [&] { return isShown("errorLabel") || !device.links.opened.isEmpty(); });
        EXPECT_THAT(device.links.opened, IsEmpty());
        EXPECT_EQ(textOf("errorLabel"), REFUSED);
        EXPECT_TRUE(pageText(pane).contains("Shared by your team"));

        runInPage(pane, QString("document.querySelector('li a').href = '%1'").arg(mail.toString()));
        tapLink(pane, "Get the app");
        waitFor("the mail link", [&] { return device.links.opened.contains(mail) && !isShown("errorLabel"); });
        device.links.opened.clear();
    }
}

TEST_F(PortalPageTest, PicturesFromLocalFilesAndThePagesOwnWordsAreNoJumpAndTellNothing) {
    pages.openFromMenu("External");
    QQuickItem* pane = item("viewport");
    // Recording starts before the script runs. The label at the end could not tell how often, or
    // for what, a refusal had been shown in between.
    const std::shared_ptr<const QStringList> told = recordTold(pane);
    // Notes pasted from a desktop, which name the pictures where they were, and a script that prints what the engine
    // says of a jump that it stops.
    runInPage(pane, R"js(
        document.body.insertAdjacentHTML("beforeend", `
            <p><img src="file:///C:/Users/rep/AppData/Local/Temp/msohtmlclip1/01/clip_image001.png" alt="Bay 4">
            <img srcset="file:///sdcard/DCIM/shelf.jpg 2x" alt="Shelf">
            <span style="background: url('file:///sdcard/DCIM/end cap.png')">End cap</span>
            <iframe src="file:///sdcard/Download/notes.html"></iframe></p>`);
        console.error("Not allowed to load local resource: file:///etc/hosts");
        console.error("Not allowed to navigate top frame to data URL: data:text/html,<p>Pasted</p>");
        // Once the pictures have been asked for, the page's one jump.
        requestAnimationFrame(() => requestAnimationFrame(() => location.href = "file:///sdcard/Download/guide.pdf"));
    )js");
    // The jump at the end of the script marks the point to wait for: a refusal caused by a
    // picture, the frame or a console line before it would be in the list as well.
    waitFor("the jump", [&] { return !told->isEmpty(); });
    const QUrl mail("mailto:office@dravlin.example");
    runInPage(pane, QString("document.querySelector('li a').href = '%1'").arg(mail.toString()));
    // Clearing the label adds nothing to the list, since empty texts are not recorded.
    tapLink(pane, "Get the app");
    waitFor("the mail link", [&] { return device.links.opened.contains(mail) && !isShown("errorLabel"); });
    // Exactly one entry, which belongs to the jump.
    EXPECT_THAT(*told, ElementsAre(REFUSED));
    EXPECT_TRUE(pageText(pane).contains("End cap"));
}

TEST_F(PortalPageTest, ACallLinkGoesToTheDiallerThoughItLooksLikeNoOutsideLink) {
    pages.openFromMenu("External");
    QQuickItem* pane = item("viewport");
    tapLink(pane, "Call the store");
    waitFor("the call", [&] { return !device.links.opened.isEmpty() || isShown("errorLabel"); });
    EXPECT_THAT(device.links.opened, ElementsAre(QUrl("tel:5551234")));
    EXPECT_FALSE(isShown("errorLabel"));
    EXPECT_TRUE(pageText(pane).contains("Shared by your team"));
}

TEST_F(PortalPageTest, AsATabItHasNoActionBarAndNamesTheSelectedVisit) {
    // The visit is selected before the page is opened, since the page has to name its project.
    const SchedulePtr visit = selectVisit("online");
    openScreen(ViewTitles::ANNOUCEMENTS_VIEW, WebViewData{"", ServiceConfigUtil::HTML_WORKORDERS, false});
    EXPECT_TRUE(pageText(item("viewport")).contains(visit->projectName));
    EXPECT_FALSE(isShown("homeButton"));

    device.lifeCycle.leaveAndReturn();
    // The page is read again before the requests are counted, so the count is taken with the page
    // in use after the return. One request means that coming back did not load it anew.
    pageText(item("viewport"));
    EXPECT_EQ(portal.requests(ServiceConfigUtil::HTML_WORKORDERS).size(), 1);
}

TEST_F(PortalPageTest, TheNextRepsPagesGetNothingThatTheLastRepsPagesKept) {
    const auto open = [&](const QString& row, const QString& key) {
        // Some pages are opened more than once in this test, so the wait is for one request more
        // than before. An earlier request would otherwise satisfy it.
        const qsizetype before = portal.requests(key).size();
        pages.openFromMenu(row);
        waitFor(row, [&] { return portal.requests(key).size() > before && !isShown("busyIndicator"); });
        return item("viewport");
    };
    portal.setCookie("session=first-rep; Path=/; Max-Age=3600");
    runInPage(open("Profile", "profile"), "localStorage.kept = 'first-rep'");
    // The portal stops sending the cookie here, so a cookie in a later request can only be one
    // that the app has kept.
    portal.setCookie({});
    const QString kept = "String(localStorage.kept)";
    tap("homeButton");
    // The counter-check: within one rep's session both the storage and the cookie carry over.
    // Without it, "undefined" further down could simply mean that nothing is ever kept.
    ASSERT_EQ(runInPage(open("Contacts", "contacts"), kept), "first-rep") << "the rep's own pages share a session";
    ASSERT_EQ(portal.last("contacts").cookie, "session=first-rep");
    tap("homeButton");

    signIn(portal.secondRep());
    waitForView("MainMenuView");
    portal.setCookie("session=second-rep; Path=/; Max-Age=3600");
    QQuickItem* pane = open("Contacts", "contacts");
    EXPECT_EQ(runInPage(pane, kept), "undefined");
    // The second rep's cookie comes with the reply to this request, so the request itself must
    // carry none. Anything here would be the first rep's.
    EXPECT_EQ(portal.last("contacts").cookie, "");
    runInPage(pane, "localStorage.kept = 'second-rep'");
    portal.setCookie({});

    // The daily clear, with the page still shown.
    bus().dispatch(SetDataEvent::CLEAR_DATA);
    get<ApplicationStateModel>().popAll(ViewTitles::LOGIN_VIEW);
    waitForView("LoginView");
    // The same rep signs in again, so it is the clear and not a change of rep that has to empty
    // the storage and the cookies.
    signIn(portal.secondRep());
    waitForView("MainMenuView");
    EXPECT_EQ(runInPage(open("Profile", "profile"), kept), "undefined");
    EXPECT_EQ(portal.last("profile").cookie, "");
}
