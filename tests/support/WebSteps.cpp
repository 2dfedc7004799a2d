#include "support/WebSteps.h"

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
    engine->evaluate("(view, script, reply) => view.runJavaScript(script, value => reply.value = value)")
        .call({engine->toScriptValue(pane->findChild<QObject*>("webSurface")), script, reply});
    if (!waitUntil([&] { return reply.hasProperty("value"); }))
        throw std::runtime_error("The page did not answer");
    return reply.property("value").toVariant();
}

QString pageText(QQuickItem* pane) {
    return runInPage(pane, "document.body.innerText").toString();
}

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
        pane->window()->grabWindow();
        return runInPage(pane, "window.framesAtSize").toInt() >= 8;
    };
    if (!waitUntil(isDrawn))
        throw std::runtime_error("The page was not drawn");
}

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

    QVariant place;
    while (place.isNull())
        place = runInPage(pane, "window.linkPlace");
    const QVariantList point = place.toList();
    if (point.isEmpty())
        throw std::runtime_error("The page has no link " + text.toStdString());
    QTest::mouseClick(pane->window(), Qt::LeftButton, {},
                      pane->mapToScene({point[0].toReal(), point[1].toReal()}).toPoint());
}
