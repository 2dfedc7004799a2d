/*
 * Drives the app with random but repeatable actions, on a device and a network that misbehave.
 * After a prepared start, play() alternates one weighted action with a wait until the app is
 * quiet, and ends by finding a way back to the main menu or the login. The choices draw on one
 * seeded generator, so adding, dropping or reordering a draw changes what a given seed plays. What
 * an action leaves behind, such as a cut network or the background state, shifts the weights of
 * the next one. Trouble shows as a thrown error or as a failure of the running test.
 */
#include "stress/Monkey.h"

#include "models/ApplicationStateModel.h"
#include "support/Pictures.h"
#include "support/PlanogramWork.h"
#include "views/device/FolderSheet.h"
#include "views/device/WebPage.h"
#include "views/navigation/ScreenTable.h"

#include <QInputMethodEvent>
#include <QNetworkReply>
#include <QTest>

#include <numeric>
#include <stdexcept>

namespace {

// Reads the result of the test that is running, so a Monkey can be created only inside one:
// elsewhere there is no current test info.
int failureCount() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

bool isNamed(const Control& control, const QStringList& names) {
    return names.contains(control.item->objectName());
}

bool leadsBack(const Control& control) {
    return isNamed(control, {"homeButton", "closeOverlayButton"});
}

/// A screen's main action leads deeper, and the two buttons that every screen has would soon end any work.
double appealOf(const Control& control) {
    if (leadsBack(control))
        return 0.25;
    if (isNamed(control, {"errorButton"}))
        return 0.05;
    // The QML engine adds a suffix such as _QMLTYPE_12 to the class name of a component, so only
    // the start is compared. A main action with one of the names above keeps the low value given
    // there.
    return QByteArray(control.item->metaObject()->className()).startsWith("PrimaryButton") ? 3 : 1;
}

} // namespace

/// Knows every request of the process, since each is made as a child of its network manager.
class Monkey::RequestWatch : public QObject {
public:
    // A filter on the application object sees events before their receivers do, so network
    // managers created later are covered without being registered.
    RequestWatch() { qApp->installEventFilter(this); }

    qsizetype running() {
        // The type is asked here and not on arrival, because a child is announced from the
        // constructor of its QObject part, when it is not yet a QNetworkReply. Children that are
        // something else, have finished or were deleted drop out.
        _children.removeIf([](QObject* child) {
            const auto* reply = qobject_cast<QNetworkReply*>(child);
            return !reply || reply->isFinished();
        });
        return _children.size();
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && qobject_cast<QNetworkAccessManager*>(watched))
            _children << static_cast<QChildEvent*>(event)->child();
        return false;
    }

    // The pointers turn null when a reply is deleted, so running() may look at them at any later
    // time.
    QList<QPointer<QObject>> _children;
};

Monkey::Monkey(quint32 seed)
    : _random(seed), _requests(std::make_unique<RequestWatch>()), _earlierFailures(failureCount()) {
    windowSize = {360, 640};
}

// Defined here because the unique_ptr needs the complete RequestWatch to delete it, and the header
// only declares that class.
Monkey::~Monkey() = default;

void Monkey::play(int actions) {
    _prepare();
    // Views that are never reached stay in the map with 0 instead of being absent.
    for (const QString& view : std::as_const(get<ScreenTable>().views))
        _actionsByView[view] = 0;
    _catchUp();

    for (int done = 0; done < actions && !hasFailed(); ++done) {
        // Counted before the action, which may lead to another view: a tap on the menu that opens
        // the list counts for the menu.
        ++_actionsByView[currentView()];
        _act();
        _catchUp();
    }
    if (!hasFailed())
        _findTheWayOut();
}

bool Monkey::hasFailed() const {
    return failureCount() > _earlierFailures;
}

void Monkey::_act() {
    const bool repliesAreLate = _networkCut || portal.heldCount() > 0;
    // A weight is a share of the sum, not a percentage. In the foreground, with no camera, spinner
    // or late reply, the sum is 95, so a control is used in 75 of 95 cases. In the background
    // touch and keys weigh 0, the sum falls to 21, and the app returns in 10 of 21. An entry of 0
    // is never drawn, provided that the last one is above 0.
    const QList<std::pair<double, void (Monkey::*)()>> actions{
        {_inBackground ? 0 : 75, &Monkey::_useAControl},
        {_inBackground ? 0 : (isShown("spinnerList") ? 25 : 4), &Monkey::_tapAnywhere},
        {_inBackground ? 0 : 3, &Monkey::_pressAKey},
        {_inBackground ? 10 : 2, &Monkey::_leaveOrReturn},
        {device.camera.running ? 30 : 0, &Monkey::_showTheCamera},
        {1, &Monkey::_turnTheDevice},
        {0.7, &Monkey::_switchLocation},
        {2, &Monkey::_passTime},
        {0.7, &Monkey::_setTheClock},
        {2, &Monkey::_spoilReplies},
        {2, &Monkey::_holdReplies},
        {0.5, &Monkey::_cutTheNetwork},
        {repliesAreLate ? 12 : 2, &Monkey::_mendTheNetwork},
        {0.1, &Monkey::_restart},
    };
    QList<double> weights;
    for (const auto& action : actions)
        weights << action.first;
    (this->*actions.at(_byWeight(weights)).second)();
}

void Monkey::_useAControl() {
    const QList<Control> controls = controlsInReach(*window());
    // With no control there would be no weight to draw from, and at() would be called on an empty
    // list.
    if (controls.isEmpty())
        return _tapAnywhere();

    QHash<QString, int> namesakes;
    for (const Control& control : controls)
        ++namesakes[control.item->objectName()];
    // What has not been tried comes first, and a long list does not drown the buttons around it.
    QList<double> weights;
    // With 25 unused rows of one name, each weighs a fifth of its appeal, so together they count
    // as 5 and not as 25. A control used three times on this view falls to a quarter.
    for (const Control& control : controls)
        weights << appealOf(control) / std::sqrt(namesakes[control.item->objectName()]) /
                       (1 + _uses[currentView() + control.name]);

    const Control& control = controls.at(_byWeight(weights));
    // Counted before the use, since currentView() may name another view afterwards.
    ++_uses[currentView() + control.name];
    _use(control);
}

void Monkey::_use(const Control& control) {
    switch (control.kind) {
    case Control::Kind::Button: {
        // The second tap goes to the same point, whatever is there by then.
        const int taps = _oneIn(12) ? 2 : 1;
        _note((taps == 1 ? "tap " : "tap twice ") + control.name);
        for (int tap = 0; tap < taps; ++tap)
            QTest::mouseClick(window(), Qt::LeftButton, {}, control.middle);
        break;
    }
    case Control::Kind::Field:
        return _typeInto(control);
    case Control::Kind::Canvas:
        _note("draw");
        // _swipe() works in window coordinates, while boundingRect() is in those of the item.
        return _swipe(control.item->mapRectToScene(control.item->boundingRect()));
    case Control::Kind::Scroller:
        _note("scroll " + control.name);
        return _scroll(*control.item);
    }
}

void Monkey::_typeInto(const Control& field) {
    QString text = _anyOf<QString>({"", " ", "0", "3", "12", "4.99", "-1", "1e9", "99999999999999999999", "Dana",
                                    "Maple", PlanogramWork::SCAN, "Zoë 店 🛒", "two\nlines", "<b>&amp;'\"~|=,%41%1\\",
                                    "../../x", QString("long ").repeated(80)});
    const bool signsIn = currentView() == "LoginView";
    // Random texts would seldom pass the login, so 7 of 8 entries there are real: 49 of 64 come
    // from the demo rep and 7 from the second. Each field draws for itself, so email and password
    // may belong to different reps.
    if (signsIn && !_oneIn(8)) {
        const portal::Rep rep = _oneIn(8) ? portal.secondRep() : portal.demoRep();
        text = field.name.contains("password") ? rep.password : rep.email;
    }
    const bool replaces = signsIn || !_oneIn(4);
    // This form of arg() fills its places in a single pass, so a %1 inside the typed text stays as
    // it is. Chained calls would replace it.
    _note(QString("type \"%1\" %2 %3").arg(text.left(30), replaces ? "over" : "into", field.name));

    // The click is there to give the field the focus, which decides where the committed text goes.
    QTest::mouseClick(window(), Qt::LeftButton, {}, field.middle);
    if (replaces) {
        QTest::keySequence(window(), QKeySequence::SelectAll);
        QTest::keyClick(window(), Qt::Key_Backspace);
    }
    // Commits the text in one piece, as an on-screen keyboard can, which also works for characters
    // that have no key. An empty text after the deletion leaves the field cleared.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(window()->focusObject(), &event);
    device.keyboard.setVisible(_oneIn(3));
}

void Monkey::_scroll(QQuickItem& list) {
    // A flick would run on in real time, and end somewhere else in each run.
    const qreal share = std::clamp(_random.bounded(1.6) - 0.3, 0.0, 1.0);
    const qreal room = list.property("contentHeight").toReal() - list.height();
    // The content of a list view need not begin at 0, so the offset counts from originY.
    list.setProperty("contentY", list.property("originY").toReal() + std::round(share * room));
}

void Monkey::_swipe(const QRectF& area) {
    QPoint finger = _pointIn(area);
    QTest::mousePress(window(), Qt::LeftButton, {}, finger);
    // Zero to four moves; with none, press and release meet at one point and the swipe is a tap.
    for (int moves = _below(5); moves > 0; --moves) {
        finger = _pointIn(area);
        QTest::mouseMove(window(), finger);
    }
    QTest::mouseRelease(window(), Qt::LeftButton, {}, finger);
}

void Monkey::_tapAnywhere() {
    const QPoint point = _pointIn(QRect(QPoint(), window()->size()));
    _note(QString("tap at %1, %2").arg(point.x()).arg(point.y()));
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
}

void Monkey::_pressAKey() {
    const auto key = _anyOf<Qt::Key>({Qt::Key_Back, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space});
    _note("press " + QKeySequence(key).toString());
    // The test library knows no text for the back key, and has to be told that it has none.
    QTest::sendKeyEvent(QTest::Click, window(), key, key == Qt::Key_Space ? " " : "", {});
}

void Monkey::_showTheCamera() {
    const auto code = _anyOf<QString>({"", PlanogramWork::SCAN, "96385074", "A&B~C"});
    device.camera.works = !_oneIn(8);
    _note("show the camera " + (code.isEmpty() ? "a shelf" : code));
    // The empty code selects the shelf picture, which comes up in one of four showings.
    device.camera.show(code.isEmpty() ? markedPicture({240, 320}) : barcodePicture(code));
}

void Monkey::_leaveOrReturn() {
    _inBackground = !_inBackground;
    _note(_inBackground ? "go to the background" : "return");
    // The signal alone tells the app; the flag makes _act() keep touch and keys away until the
    // return.
    if (_inBackground)
        emit device.lifeCycle.deactivated();
    else
        emit device.lifeCycle.activated();
}

void Monkey::_turnTheDevice() {
    _note("turn the device");
    resize(window()->size().transposed());
}

void Monkey::_switchLocation() {
    device.location.muted = !device.location.muted;
    _note(device.location.muted ? "deny the location" : "allow the location");
    // The flag is set before the signal goes out, so a listener reads the new state. Once access
    // is allowed again, a position follows at once.
    emit device.location.mutedChanged();
    if (!device.location.muted)
        emit device.location.positionUpdated(40, -83);
}

void Monkey::_passTime() {
    const auto time = _anyOf<std::chrono::seconds>({1s, 5s, 40s, 130s});
    _note(QString("wait %1 s").arg(time.count()));
    device.clock.advance(time);
}

void Monkey::_setTheClock() {
    const QDateTime now = device.clock.now();
    const QDateTime clearTime = get<ApplicationStateModel>().clearTime();
    // The last three try both sides of clearTime(): with the second added below, 3 s before it
    // ends as 2 s before, and 1 s after as 2 s after. The latter stands twice and is drawn in 2 of
    // 7 cases.
    const auto time = _anyOf<QDateTime>({now.addDays(-1), now.addSecs(-3600), now.addSecs(1900), now.addDays(6),
                                         clearTime.addSecs(-3), clearTime.addSecs(1), clearTime.addSecs(1)});
    _note("set the clock to " + time.toString(Qt::ISODate));
    device.clock.setNow(time);
    device.clock.advance(1s);
}

void Monkey::_spoilReplies() {
    using enum portal::Fault;
    const auto fault =
        _anyOf<portal::Fault>({ErrorReply, ErrorOccured, Http500, Redirect, DropBefore, Garbage, CutOff, DropAfter});
    // Hits the first, second or third request from now, so a fault can also strike in the middle
    // of a sequence.
    const int nth = 1 + _below(3);
    _note(QString("spoil reply %1 from now with fault %2").arg(nth).arg(int(fault)));
    portal.fail(portal::ANY_ACTION, fault, portal::When::nth(nth));
}

void Monkey::_holdReplies() {
    // One that is held until the app gives up stands for a silent portal as well.
    const int nth = _below(4);
    // 0 is drawn in one of four cases. _catchUp() does not wait for replies that the portal counts
    // as held.
    _note(nth == 0 ? "hold every reply" : QString("hold reply %1 from now").arg(nth));
    portal.hold(portal::ANY_ACTION, nth == 0 ? portal::When::always() : portal::When::nth(nth));
}

void Monkey::_cutTheNetwork() {
    _note("cut the network");
    portal.stop();
    _networkCut = true;
}

void Monkey::_mendTheNetwork() {
    _note("mend the network");
    // The flag is cleared and start() is called only if it was set, so mending an intact network
    // does not start a running portal again.
    if (std::exchange(_networkCut, false) && !portal.start())
        throw std::runtime_error("The portal did not start again");
    portal.behave();
    portal.release();

    // A viewport without a page yields a null pointer and does not count as loading.
    const auto isLoading = [](const QQuickItem* pane) {
        const auto* page = pane->property("page").value<WebPage*>();
        return page && page->status() == WebPage::Loading;
    };
    // _catchUp() watches network replies and queued steps but no web pages, so these are waited
    // for here.
    waitFor("the web page", [&] { return std::ranges::none_of(findAll("viewport"), isLoading); });
}

void Monkey::_restart() {
    _note("restart");
    // _catchUp() takes a set flag for an exit of the app and would restart it again.
    device.lifeCycle.exited = false;
    // Left set, this would keep touch and keys at weight 0 in the new run. A cut network is not
    // mended by a restart.
    _inBackground = false;
    launch();
}

void Monkey::_catchUp() {
    if (device.lifeCycle.exited)
        _restart();

    const auto isQuiet = [this] {
        // Held replies stay unfinished until they are released, so waiting for none at all could
        // go on without end. With three requests running and two held, one is still awaited.
        return app->context().callLaterQueue.isEmpty() && _requests->running() <= portal.heldCount();
    };
    // A deletion or a layout may itself queue a step or send a request, so the round is repeated
    // until nothing is left after the frame.
    do {
        QCoreApplication::processEvents();
        waitFor("the replies and the queued steps", isQuiet);
        // processEvents() does not carry out deleteLater(), so the deletions are asked for
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Lays out and paints only what has changed, which costs far less than the whole frame of settle().
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window(), &frame);
    } while (!isQuiet());

    // The file dialogs show the real disk, and sharing writes to it.
    for (FolderSheet* sheet : navigator()->findChildren<FolderSheet*>()) {
        // A sheet may stay below the home folder or the camera roll; from anywhere else it is sent
        // to the camera roll before the next action.
        if (!sheet->folder().startsWith(QDir::homePath()) && !sheet->folder().startsWith(device.cameraRoll.folder()))
            sheet->setFolder(device.cameraRoll.folder());
    }
    _checkTheNavigator();
}

void Monkey::_checkTheNavigator() {
    // Goes from the outside in, as each test needs the one before it.
    if (navigator()->views().isEmpty() || !navigator()->activeView() || !navigator()->activeView()->mediator())
        throw std::runtime_error("The navigator is empty");
    const QString title = get<ApplicationStateModel>().currentView();
    // A title that the table does not know gives an empty name, which does not match a shown view
    // either.
    if (get<ScreenTable>().views.value(title) != currentView())
        throw std::runtime_error(QString("%1 is shown for \"%2\"").arg(currentView(), title).toStdString());
}

/// Wherever the episode has ended, the controls on the screen must lead to the main menu or the login.
void Monkey::_findTheWayOut() {
    if (_inBackground)
        _leaveOrReturn();
    // Counts from the episode would make well-used controls unlikely, and one of them may be the
    // way out.
    _uses.clear();
    for (int step = 0; step < 80 && !hasFailed(); ++step) {
        if (currentView() == "MainMenuView" || currentView() == "LoginView")
            return;
        // The steps below only tap, type and scroll, so one mending at the start serves the other
        // views. The terms can be accepted only once their web page has loaded, and
        // _mendTheNetwork() is what waits for that.
        if (step == 0 || currentView() == "MobileTermsAndConditionsView") {
            _mendTheNetwork();
            _catchUp();
        }

        const QList<Control> controls = controlsInReach(*window());
        // A way back on the screen is taken in 4 of 5 steps. Otherwise one step in three taps
        // anywhere and two use a control, which may turn out to be the way back as well.
        const auto back = std::ranges::find_if(controls, leadsBack);
        // Going back may be refused until something has been entered or answered.
        if (back != controls.end() && !_oneIn(5))
            _use(*back);
        else if (_oneIn(3))
            _tapAnywhere(); // A callout is closed by a tap beside it.
        else
            _useAControl();
        _catchUp();
    }
    if (!hasFailed())
        throw std::runtime_error("There is no way out of " + currentView().toStdString());
}

void Monkey::_note(const QString& action) {
    // Actions note themselves before the tap, key or signal goes out, so the last entry names the
    // one that broke something, with the view it began on.
    _trail << currentView() + ": " + action;
}

qsizetype Monkey::_byWeight(const QList<double>& weights) {
    // Walks along the weights until the drawn number falls into one. With {2, 0, 3} and 2.5 drawn,
    // 2 is taken off, the remaining 0.5 passes the 0, and index 2 is returned. The last index is
    // not compared, so rounding cannot lead past the end. The list must not be empty.
    double left = _random.bounded(std::reduce(weights.begin(), weights.end()));
    qsizetype index = 0;
    while (index < weights.size() - 1 && left >= weights.at(index))
        left -= weights.at(index++);
    return index;
}

QPoint Monkey::_pointIn(const QRectF& area) {
    // The test library takes the very corner for "the middle".
    const QRect inside = area.toRect() & QRect(QPoint(1, 1), window()->size() - QSize(1, 1));
    return {inside.x() + _below(inside.width()), inside.y() + _below(inside.height())};
}
