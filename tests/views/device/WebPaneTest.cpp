#include "support/Pictures.h"
#include "support/ScreenTest.h"
#include "support/WebSteps.h"
#include "utils/ServiceConfigUtil.h"
#include "views/device/WebPage.h"
#include "views/navigation/ViewEngine.h"
#include "vos/UserVO.h"

#include <QDirIterator>

namespace {

bool isLoaded(const QByteArray& library) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

class WebPaneTest : public ScreenTest {
protected:
    void SetUp() override {
        launch();
        navigator()->setVisible(false);
        page.setLinkFilter([this](const QUrl& link) {
            const bool holds = link.scheme() == "mailto" || link.path().endsWith(".pdf");
            if (holds)
                heldBack << link.toString();
            return holds;
        });
    }

    QQuickItem* showPane() {
        _pane = ViewEngine::of(qmlEngine(navigator()))
                    ->createView("WebPane", {{"page", QVariant::fromValue(&page)},
                                             {"parent", QVariant::fromValue(window()->contentItem())},
                                             {"width", window()->width()},
                                             {"height", window()->height()}});
        return item("viewport");
    }

    QString addressOf(const QString& key) {
        UserVO user;
        user.email = portal.demoRep().email;
        user.password = password;
        return get<ServiceConfigUtil>().getHtmlUrl(key, user);
    }

    void waitForStatus(WebPage::Status status) {
        waitFor("the page", [&] { return page.status() == status; });
    }

    const QString password = "7731-secret";
    QStringList heldBack;
    WebPage page;

private:
    std::unique_ptr<QObject> _pane;
};

} // namespace

TEST_F(WebPaneTest, TheEngineIsLoadedWithTheFirstPageWhichIsDrawnInTheWindow) {
    QQuickItem* pane = showPane();
    EXPECT_FALSE(isLoaded("WebEngine"));
    EXPECT_FALSE(isLoaded("mediaplugin"));

    page.loadHtml("<body style='background: #00ff00'>Café terms, 100% #1");
    EXPECT_TRUE(isShown("webEngineSpinner"));
    EXPECT_EQ(pageText(pane), "Café terms, 100% #1");
    EXPECT_TRUE(isLoaded("WebEngine"));
    EXPECT_FALSE(isShown("webEngineSpinner"));
    waitFor("the page to be drawn", [&] { return hasColor(window()->grabWindow(), {200, 400}, Qt::green); });

    page.loadHtml("<p>Overtaken");
    page.loadHtml({});
    EXPECT_EQ(pageText(pane), "");
}

TEST_F(WebPaneTest, ALinkThatIsHeldBackIsNeverRequestedAndAnyOtherIsFollowed) {
    portal.reply("forms", R"(<!DOCTYPE html><p><a href="mailto:office@example.com">Mail</a>
        <p><a href="/guide.pdf">Guide</a> <p><a href="/plan.pdf" target="_blank">Plan</a>
        <p><a target="_blank" href=")" +
                              addressOf("contacts").toUtf8() + R"(">Next</a>)");
    portal.reply("contacts", R"(<!DOCTYPE html><a href=")" + addressOf("profile").toUtf8() + R"(">Last</a>)");
    portal.reply("profile", "<!DOCTYPE html>The end");
    page.load(addressOf("forms"));
    QQuickItem* pane = showPane();

    for (const char* link : {"Mail", "Guide", "Plan"}) {
        const qsizetype before = heldBack.size();
        tapLink(pane, link);
        waitFor(link, [&] { return heldBack.size() > before; });
    }
    EXPECT_THAT(heldBack, ElementsAre("mailto:office@example.com", portal.baseUrl() + "guide.pdf",
                                      portal.baseUrl() + "plan.pdf"));
    EXPECT_TRUE(pageText(pane).contains("Guide"));
    EXPECT_EQ(portal.requests().size(), 1);

    tapLink(pane, "Next");
    waitFor("the second page", [&] { return !portal.requests("contacts").isEmpty(); });
    tapLink(pane, "Last");
    waitFor("the third page", [&] { return !portal.requests("profile").isEmpty(); });
    EXPECT_EQ(pageText(pane), "The end");
}

TEST_F(WebPaneTest, APageThatFailsCanBeTriedAgainAndItsAddressIsNeverShownLoggedOrStored) {
    testing::internal::CaptureStderr();
    page.setLinkFilter([](const QUrl&) { return true; }); // What the app itself loads is never held back.
    portal.stop();
    page.load(addressOf("forms"));
    QQuickItem* pane = showPane();
    waitForStatus(WebPage::Failed);
    EXPECT_FALSE(isShown("webSurface"));
    EXPECT_FALSE(showsText(password));

    EXPECT_TRUE(portal.start());
    portal.fail("forms", portal::Fault::Http500);
    tap("reloadButton");
    waitFor("the portal's error",
            [&] { return !portal.requests("forms").isEmpty() && page.status() == WebPage::Failed; });

    portal.reply("forms", R"(<!DOCTYPE html>Back<script>
        console.error(location.href); document.cookie = "kept=" + location.href + "; max-age=999";
        localStorage.kept = location.href; missing();</script>)");
    tap("reloadButton");
    EXPECT_EQ(pageText(pane), "Back");

    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr(password.toStdString())));
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_FALSE(file.open(QIODevice::ReadOnly) && file.readAll().contains(password.toUtf8()))
            << qPrintable(file.fileName());
    }

    page.load(QUrl("Document Not Available"));
    EXPECT_EQ(page.status(), WebPage::Failed);
}
