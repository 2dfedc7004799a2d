/*
 * Finds items by walking the visible item tree, and acts on them with mouse, key and input-method
 * events. Most steps share one shape: settle, wait for the item, act, and settle again, so that
 * the next step starts on a still screen. waitFor() turns a condition that never holds into an
 * exception that lists the texts on show. The app has to be made and shown before the steps, since
 * they reach the window and the navigator through it.
 */
#include "support/ScreenTest.h"

#include "models/ApplicationStateModel.h"

#include <QInputMethodEvent>
#include <QQmlContext>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

using ItemTest = std::function<bool(QQuickItem*)>;

/// A row that a list keeps for reuse still counts as visible, but the list no longer finds it where it lies.
bool isPooledRow(QQuickItem* item) {
    // A row's parent is the list's content item, and the list is the parent of that, hence two
    // steps up.
    QQuickItem* list = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    if (!list || !list->inherits("QQuickItemView") || !list->property("reuseItems").toBool())
        return false;
    // itemAt() looks through the rows only, so a header or footer would never be found there and
    // would wrongly pass for a pooled row.
    const QQmlContext* context = qmlContext(item);
    if (!context || context->contextObject() != item || item == list->property("headerItem").value<QQuickItem*>() ||
        item == list->property("footerItem").value<QQuickItem*>())
        return false;
    QQuickItem* row = nullptr;
    // The row's own x and y are already in content coordinates, as itemAt() wants them. A row at y
    // 120 that is 40 high is looked for at 140; another row or none there means that this one is
    // pooled.
    QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(qreal, item->x() + item->width() / 2),
                              Q_ARG(qreal, item->y() + item->height() / 2));
    return row != item;
}

/// Walks the items as they are drawn, since findChild() misses list rows and the contents of popups.
void collect(QQuickItem* item, const ItemTest& matches, QList<QQuickItem*>& found) {
    // Leaving here drops the whole subtree, so the texts inside a pooled row are not found either.
    if (!item->isVisible() || isPooledRow(item))
        return;
    if (matches(item))
        found << item;
    for (QQuickItem* child : item->childItems())
        collect(child, matches, found);
}

QList<QQuickItem*> collect(QQuickItem* root, const ItemTest& matches) {
    QList<QQuickItem*> found;
    collect(root, matches, found);
    // Items at the same height keep the order of the walk, because the sort is stable.
    std::ranges::stable_sort(found, {}, [](QQuickItem* item) { return item->mapToScene({0, 0}).y(); });
    return found;
}

QString shownText(const QQuickItem* item) {
    // Other items with a text property give nothing, so a button's words are found through the
    // text item that draws them.
    const bool isText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return isText ? ScreenTest::readable(item->property("text").toString()) : QString();
}

/// An open modal popup hides the screen from the rep, so it does from the search for a text.
QQuickItem* frontmost(QQuickWindow* window) {
    const auto popups = collect(window->contentItem(), [](QQuickItem* item) {
        // The flag is read from the QObject parent, which is the popup itself, not from the visual
        // parent.
        return item->inherits("QQuickPopupItem") && item->parent()->property("modal").toBool();
    });
    return popups.isEmpty() ? window->contentItem() : popups.last();
}

/// Moves a list on by most of a page, or from its end back to its start.
void turnPage(QQuickItem* list) {
    // Going back to the start lets a search that began halfway down reach the rows above. A list
    // 500 high moves on by 400, so the last 100 stay in view and a row cut off at the edge gets a
    // second chance.
    if (list->property("atYEnd").toBool())
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    else
        list->setProperty("contentY", list->property("contentY").toReal() + list->height() * 0.8);
}

// Works outwards through every enclosing Flickable, measuring the target anew for each, since
// scrolling an inner one moves it within the outer ones.
void scrollIntoView(QQuickItem* target) {
    for (QQuickItem* parent = target->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable"))
            continue;
        const qreal middle = target->mapToItem(parent, target->boundingRect().center()).y();
        if (middle >= 0 && middle < parent->height())
            continue;
        const qreal top = parent->property("originY").toReal() - parent->property("topMargin").toReal();
        const qreal bottom = parent->property("originY").toReal() + parent->property("contentHeight").toReal() +
                             parent->property("bottomMargin").toReal() - parent->height();
        // Puts the target's middle in the centre: at contentY 100, a middle at 750 in a view 600
        // high gives 100 + 750 - 300 = 550.
        const qreal wanted = parent->property("contentY").toReal() + middle - parent->height() / 2;
        // Content shorter than the view puts bottom above top, and std::clamp() needs an ordered
        // range; the inner max then leaves top as the only position.
        parent->setProperty("contentY", std::clamp(wanted, top, std::max(top, bottom)));
    }
}

} // namespace

bool ScreenTest::show() {
    // Destroys the old window first; assignment alone would build the new one while the old one
    // still lived.
    _window.reset();
    _window = std::make_unique<LaunchWindow>();
    // Stays empty until the callback has run, which keeps "never drawn" apart from "drawn, but the
    // app was not shown".
    std::optional<bool> shown;
    const bool opened = _window->open([&](QQuickWindow& window) {
        shown = app->show(window);
        if (*shown)
            navigator()->setProperty("slideDuration", 0);
    });
    if (!opened)
        return false;
    _window->window()->resize(windowSize);
    if (!waitUntil([&] { return shown.has_value(); }))
        throw std::runtime_error("The window was never drawn");
    return *shown;
}

void ScreenTest::launch() {
    stopApp();
    createApp();
    // Listens before show(), so that an event sent while the window opens is not missed.
    EventLog started(bus(), ContextEvent::STARTUP_COMPLETE);
    if (!show())
        throw std::runtime_error("The window did not load");
    waitFor("the start-up", [&] { return !started.events.isEmpty() && window()->isActive(); });
    device.clock.advance(Dravlin::SPLASH_MINIMUM_DISPLAY_TIME);
    settle();
}

void ScreenTest::openScreen(const QString& title, const ViewData& data) {
    get<ApplicationStateModel>().moveToView(title, data);
    settle();
}

void ScreenTest::resize(QSize size) {
    window()->resize(size);
    waitFor("the window's new size", [&] { return navigator()->size() == size; });
    // Wrapped texts, pictures and callouts follow the new size a frame later.
    settle();
    settle();
}

void ScreenTest::waitFor(const QString& what, const std::function<bool()>& condition) {
    if (waitUntil(condition))
        return;
    QStringList texts;
    // Searches the whole window, so the message also names what lies behind a popup.
    for (const QQuickItem* text :
         collect(window()->contentItem(), [](QQuickItem* i) { return !shownText(i).isEmpty(); }))
        texts << shownText(text);
    throw std::runtime_error(QString("Gave up waiting for %1 on %2, which shows: %3")
                                 .arg(what, currentView(), texts.join(" | "))
                                 .toStdString());
}

void ScreenTest::waitForView(const QString& view) {
    waitFor(view, [&] { return currentView() == view; });
    settle();
}

void ScreenTest::settle() {
    waitFor("the screen to settle",
            [this] { return app->context().callLaterQueue.isEmpty() && !navigator()->isBusy(); });
    // Carries out pending deleteLater() calls, so that the next search cannot find items that are
    // about to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window()->grabWindow(); // Layouts are only brought up to date for a frame.
}

QList<QQuickItem*> ScreenTest::findAll(const QString& name, QQuickItem* within) const {
    return collect(within ? within : window()->contentItem(),
                   [&](QQuickItem* item) { return item->objectName() == name; });
}

// Looks once, at the whole window, whereas itemWithText() waits and keeps to an open modal popup.
bool ScreenTest::showsText(const QString& text) const {
    return !collect(window()->contentItem(), [&](QQuickItem* item) {
                return shownText(item).contains(text);
            }).isEmpty();
}

QQuickItem* ScreenTest::item(const QString& name, QQuickItem* within) {
    settle();
    waitFor(name, [&] { return !findAll(name, within).isEmpty(); });
    return findAll(name, within).first();
}

QQuickItem* ScreenTest::itemWithText(const QString& text) {
    settle();
    QList<QQuickItem*> found;
    const QString sought = readable(text);
    waitFor('"' + sought + '"', [&] {
        QQuickItem* root = frontmost(window());
        // Exact matches come first, so "Tea" picks the row "Tea" even when "Green Tea" stands
        // above it. The lists turn only after a pass without a match, and the next pass looks at
        // the new page.
        found = collect(root, [&](QQuickItem* item) { return shownText(item) == sought; }) +
                collect(root, [&](QQuickItem* item) { return shownText(item).contains(sought); });
        if (found.isEmpty())
            std::ranges::for_each(collect(root, [](QQuickItem* item) { return item->inherits("QQuickItemView"); }),
                                  turnPage);
        return !found.isEmpty();
    });
    return found.first();
}

// Does not wait for an item to appear: with none on show the list is empty.
QStringList ScreenTest::textsOf(const QString& name, const char* property) {
    settle();
    QStringList texts;
    for (const QQuickItem* found : findAll(name))
        texts << readable(found->property(property).toString());
    return texts;
}

QString ScreenTest::readable(QString text) {
    // The shots' walks mark the portal's words with a control and a space of no width.
    static const QRegularExpression MARKS("[\\x{0085}\\x{200B}\\x{2066}-\\x{2069}]");
    return text.remove(MARKS);
}

void ScreenTest::tap(QQuickItem* target) {
    // The target may be deleted while the wait runs the event loop. The pointer then turns null
    // and the wait fails with the name, which was read beforehand.
    const QPointer<QQuickItem> guarded(target);
    const QString name = target->objectName().isEmpty() ? shownText(target) : target->objectName();
    waitFor(name + " to be enabled", [&] { return guarded && guarded->isEnabled(); });
    settle();
    scrollIntoView(target);
    const QPoint middle = target->mapToScene(target->boundingRect().center()).toPoint();
    // In a window of 390 by 844 the middle must lie within 0 to 389 and 0 to 843.
    if (!QRect(QPoint(), window()->size()).contains(middle))
        throw std::runtime_error(name.toStdString() + " lies outside the window");
    QTest::mouseClick(window(), Qt::LeftButton, {}, middle);
    settle();
}

void ScreenTest::choose(const QString& name, const QString& choice) {
    tap(name);
    tapText(choice);
}

void ScreenTest::type(const QString& name, const QString& text) {
    tap(name);
    // Selecting and deleting first also means that an empty text simply clears the field.
    QTest::keySequence(window(), QKeySequence::SelectAll);
    press(Qt::Key_Backspace);
    typeKeys(text);
}

void ScreenTest::typeKeys(const QString& text) {
    for (const QChar character : text) {
        // Printable ASCII goes in as key clicks, anything else as committed input: in "Zoë" the
        // first two letters are keys and the last is committed.
        if (character.unicode() >= ' ' && character.unicode() < 0x7f) {
            QTest::keyClick(window(), character.toLatin1());
        } else {
            QInputMethodEvent event;
            event.setCommitString(character);
            QCoreApplication::sendEvent(window()->focusObject(), &event);
        }
    }
    settle();
}

void ScreenTest::press(Qt::Key key) {
    QTest::keyClick(window(), key);
    settle();
}

// Needs at least one point, and a target already in view, as it neither waits nor scrolls. The
// share (0.5, 0.25) of an item 200 by 100 is its point (100, 25). A single point makes a press and
// release on one spot.
void ScreenTest::drag(QQuickItem* target, const QList<QPointF>& points) {
    const auto inWindow = [target](QPointF share) {
        return target->mapToScene({share.x() * target->width(), share.y() * target->height()}).toPoint();
    };
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(points.first()));
    for (const QPointF point : points.mid(1))
        QTest::mouseMove(window(), inWindow(point));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(points.last()));
    settle();
}
