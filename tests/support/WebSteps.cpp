/*
 * Drives the page in a web pane by running scripts in it, and turns their asynchronous answers
 * into plain return values by running the event loop meanwhile. runInPage() carries all the rest:
 * the longer steps leave their state on the page's window object and read it back with later
 * calls. Taps are mouse clicks on the Qt window, at a place that the page itself reports.
 */
#include "support/WebSteps.h"

#include "support/ScreenTest.h"
#include "support/Testing.h"
#include "views/device/WebPage.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <stdexcept>

QVariant runInPage(QQuickItem* pane, const QString& script) {
    const auto* page = pane->property("page").value<WebPage*>();
    if (!waitUntil([&] { return page->status() == WebPage::Complete; }))
        throw std::runtime_error("The page did not load");

    QQmlEngine* engine = qmlEngine(pane);
    const QJSValue reply = engine->newObject();
    // The callback has to be a JavaScript function, so the call is made through the engine. It
    // writes into the same reply object that is held here.
    engine->evaluate("(view, script, reply) => view.runJavaScript(script, value => reply.value = value)")
        .call({engine->toScriptValue(pane->findChild<QObject*>("webSurface")), script, reply});
    // Asks whether the property exists, not what it holds, so a script that gives null or
    // undefined has answered too.
    if (!waitUntil([&] { return reply.hasProperty("value"); }))
        throw std::runtime_error("The page did not answer");
    return reply.property("value").toVariant();
}

QString pageText(QQuickItem* pane) {
    return runInPage(pane, "document.body.innerText").toString();
}

// Frames count only while the page is as wide as the pane, rounded: a pane of 389.6 waits for 390.
// Each call starts again from zero.
void waitUntilDrawn(QQuickItem* pane) {
    // A frame reaches the window a few frames after the page has begun it.
    runInPage(pane, QString(R"({
        window.framesAtSize = 0;
        const count = () => {
            if (innerWidth !== %1 || ++window.framesAtSize < 8)
                requestAnimationFrame(count);
        };
        count();
    })")
                        .arg(qRound(pane->width())));
    const auto isDrawn = [pane] {
        // Grabbing renders the window on each check, so drawing goes on while the page counts.
        pane->window()->grabWindow();
        return runInPage(pane, "window.framesAtSize").toInt() >= 8;
    };
    if (!waitUntil(isDrawn))
        throw std::runtime_error("The page was not drawn");
}

// The text travels percent-encoded, so a quote in it cannot end the script's string. Only the
// link's first box is used, since the middle of a link wrapped over two lines could lie beside its
// words.
void tapLink(QQuickItem* pane, const QString& text) {
    // A page drops taps until it has drawn, so the place is only told two frames after the link is in view.
    runInPage(pane, QString(R"({
        window.linkPlace = null;
        const link = [...document.links].find(each => each.innerText.includes(decodeURIComponent("%1")));
        link?.scrollIntoView({block: "nearest"});
        requestAnimationFrame(() => requestAnimationFrame(() => {
            const box = link?.getClientRects()[0];
            window.linkPlace = box ? [box.x + box.width / 2, box.y + box.height / 2] : [];
        }));
    })")
                        .arg(QUrl::toPercentEncoding(text)));

    // The place is null until the two frames have passed, then an empty list if there is no link
    // to tap, or else its x and y.
    QVariant place;
    while (place.isNull())
        place = runInPage(pane, "window.linkPlace");
    const QVariantList point = place.toList();
    if (point.isEmpty())
        throw std::runtime_error("The page has no link " + text.toStdString());
    QTest::mouseClick(pane->window(), Qt::LeftButton, {},
                      pane->mapToScene({point[0].toReal(), point[1].toReal()}).toPoint());
}

void expectOnlyMailAndCallsToLeave(ScreenTest& test) {
    QQuickItem* pane = test.item("viewport");
    runInPage(pane, "document.body.insertAdjacentHTML('beforeend', '<p><a id=\"probe\">Probe link</a>')");
    const QString refused = "This link cannot be opened from the app.";
    // Each refusal is followed by a link that goes out, so that every step changes what the screen says.
    const std::pair<QString, QString> links[]{
        {"mailto:office@dravlin.example", ""},
        {"file:///etc/hosts", refused},
        {"tel:5551234", ""},
        {"file:///sdcard/Download/guide.pdf", refused},
        {"mailto:office@dravlin.example?cc=lead", ""},
        {"data:text/html,<p>Pasted</p>", refused},
        {"tel:5551235", ""},
        {"intent://scan/#Intent;scheme=zxing;end", refused},
    };
    // A hidden label counts as an empty text, which is what the links that go out are expected to
    // leave.
    const auto says = [&test] { return test.isShown("errorLabel") ? test.textOf("errorLabel") : QString(); };
    for (const auto& [address, text] : links) {
        SCOPED_TRACE(address.toStdString());
        test.device.links.opened.clear();
        runInPage(pane, QString("document.getElementById('probe').href = decodeURIComponent('%1')")
                            .arg(QString(QUrl::toPercentEncoding(address))));
        tapLink(pane, "Probe link");
        // An empty text stands for a link that goes out: "tel:5551234" must be the one address
        // opened, while a refused link must open none.
        const QList<QUrl> opened = text.isEmpty() ? QList{QUrl(address)} : QList<QUrl>();
        test.waitFor(address + " to be handled", [&] { return test.device.links.opened == opened && says() == text; });
    }
    // From here the device takes no link, so even a mail address has to end in words on the
    // screen.
    test.device.links.works = false;
    runInPage(pane, "document.getElementById('probe').href = 'mailto:office@dravlin.example'");
    tapLink(pane, "Probe link");
    test.waitFor("the device to take nothing", [&] { return says() == "No app on this device can open this link."; });
    EXPECT_TRUE(pageText(pane).contains("Probe link")) << "The page stays";
}
