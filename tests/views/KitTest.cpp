/*
 * Drives the shared controls on two gallery screens, one of form fields and one of lists, and
 * checks what is shown and what the gallery's mediator hears. A test opens a gallery, changes it
 * through the returned mediator or by touch, mouse, typing or a screen reader's press, and then
 * reads items found by name or text. The mediator's heard list grows throughout a test, so checks
 * on it depend on the taps made before them. The last two tests open no gallery: they launch the
 * app, then ask the icon provider directly or put toasts over the window.
 */
#include "events/TrackingEvent.h"
#include "platform/Dialogs.h"
#include "support/Gallery.h"
#include "support/ScreenTest.h"
#include "views/skins/IconProvider.h"
#include "views/skins/ImagesUtil.h"

#include <QAccessible>
#include <QTest>

#include <climits>

namespace {

class KitTest : public ScreenTest {
protected:
    // Goes through the accessible press action and sends no pointer event, so what lies over the
    // item plays no part. The item must have an accessible action interface, because neither
    // pointer is checked here.
    void pressAsAScreenReader(const QString& name) {
        QAccessible::queryAccessibleInterface(item(name))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    }

    /// With a finger and not the mouse, since the list beneath competes for touches.
    void dragScrollMarkTo(int y) {
        // One touch device serves all calls, as each creation would register another with Qt.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        const QQuickItem* handle = item("scrollHandle");
        const QPoint start = handle->mapToScene(handle->boundingRect().center()).toPoint();
        // The end keeps the start's x, so the drag runs straight up or down in window coordinates.
        const QPoint end(start.x(), y);
        // A touch sequence held in a temporary sends its event when the statement ends, so press,
        // moves and release go out one at a time.
        QTest::touchEvent(window(), screen).press(0, start);
        // Shares of the whole way: from y 20 to y 720 the finger passes 90, 160, 440 and 720.
        // Settling after a move lets the handle and the list follow before the next one.
        for (const qreal share : {0.1, 0.2, 0.6, 1.0}) {
            QTest::touchEvent(window(), screen).move(0, start + (end - start) * share);
            settle();
        }
        QTest::touchEvent(window(), screen).release(0, end);
        settle();
    }

    // Compares whole rectangles in the outer item's coordinates. Touching edges count as inside,
    // an inner item without width or height does not, and visibility is not looked at.
    static bool isInside(const QQuickItem* inner, const QQuickItem* outer) {
        return outer->boundingRect().contains(inner->mapRectToItem(outer, inner->boundingRect()));
    }

    // Both ends are included, so 100 to 5000 gives 4901 rows with Item 100 at index 0; a first
    // above the last gives none. The key is the number itself, so a row keeps its key when another
    // range is set.
    static QList<ListRow> numberedRows(int first, int last) {
        QList<ListRow> rows;
        for (int number = first; number <= last; ++number)
            rows << ListRow{.key = QString::number(number), .label = QString("Item %1").arg(number)};
        return rows;
    }
};

} // namespace

TEST_F(KitTest, TheFrameReportsErrorsAndHidesTheKeyboard) {
    openGallery(*this, "FormGallery");
    // Logs only from here on, after the gallery has opened, so the one event expected below is the
    // button's.
    EventLog errors(bus(), TrackingEvent::ERROR);
    EXPECT_FALSE(isShown("hideKeyboardButton"));
    device.keyboard.setVisible(true);
    tap("hideKeyboardButton");
    EXPECT_FALSE(device.keyboard.visible || isShown("hideKeyboardButton"));
    tap("errorButton");
    EXPECT_EQ(errors.events.size(), 1);
}

TEST_F(KitTest, TheFocusedFieldStaysInViewWhenTheKeyboardTakesItsRoom) {
    openGallery(*this, "FormGallery");
    tap("comments");
    // The window's loss of height plays the part of the keyboard. Bringing the field back into
    // view may take a while, hence the wait.
    resize({390, 420});
    waitFor("the field to be in view", [&] { return isInside(item("comments"), item("screenBody")); });
}

TEST_F(KitTest, AScreenReaderPressesWhatAFingerCan) {
    const GalleryMediator& gallery = openGallery(*this, "FormGallery");
    // Five presses but four entries below: signatureInput comes twice, before and after the
    // checkBox, and its second press must add nothing.
    for (const char* name : {"submitButton", "nameInput", "signatureInput", "checkBox", "signatureInput"})
        pressAsAScreenReader(name);
    // The box disables the last.
    EXPECT_THAT(gallery.heard, ElementsAre("submit", "name actionClick", "signature actionClick", "toggled"));
}

TEST_F(KitTest, ClickableFieldsShowTheirPromptUntilTheyHaveAValue) {
    GalleryMediator& gallery = openGallery(*this, "FormGallery");
    EXPECT_TRUE(showsText("Enter the name") && showsText("Ask the manager to sign"));

    // A single space is enough to count as a value and take the prompt away.
    item("nameInput")->setProperty("text", " ");
    // A new QImage has undefined pixels until it is filled. The picture is set directly on the
    // mediator, so the change has to be announced by hand.
    gallery.picture = QImage(100, 200, QImage::Format_RGB32);
    gallery.picture.fill(Qt::white);
    emit gallery.changed();
    EXPECT_EQ(item("imageDisplay")->height(), 200);
    EXPECT_TRUE(isInside(item("imageDisplay"), item("signatureInput")));
    EXPECT_FALSE(showsText("Enter the name") || showsText("Ask the manager to sign"));
}

TEST_F(KitTest, AClickableFieldsLookAndTapFollowItsValueAndWhetherItIsEnabled) {
    GalleryMediator& gallery = openGallery(*this, "FormGallery");
    QImage signature(300, 120, QImage::Format_RGB32);
    signature.fill(Qt::white);
    struct Case {
        const char* field;
        bool value;
        bool enabled;
        const char* state;
    };
    // The cases share one screen and run in order, so each sets both the value and the enabled
    // flag and takes nothing over from the one before. Only the first names Case, which gives the
    // list its type.
    for (const auto& [field, value, enabled, state] : {Case{"nameInput", false, true, "normalWithPrompt"},
                                                       {"nameInput", true, true, "normal"},
                                                       {"nameInput", true, false, "disabled"},
                                                       {"nameInput", false, false, "disabledWithPrompt"},
                                                       {"signatureInput", true, true, "normal"},
                                                       {"signatureInput", false, false, "disabledWithPrompt"},
                                                       {"signatureInput", true, false, "disabled"},
                                                       {"signatureInput", false, true, "normalWithPrompt"}}) {
        SCOPED_TRACE(std::string(field) + " " + state);
        QQuickItem* input = item(field);
        // The two fields get their value differently: the name is a property of the input, while
        // the signature comes from the mediator's picture, where a null image means none.
        if (input->objectName() == "nameInput")
            input->setProperty("text", value ? "A" : "");
        else
            gallery.picture = value ? signature : QImage();
        emit gallery.changed();
        input->setEnabled(enabled);
        settle();

        // The state belongs to the skin in the background property and not to the input. Without a
        // skin the test ends here rather than read a null pointer.
        const QQuickItem* skin = input->property("background").value<QQuickItem*>();
        ASSERT_TRUE(skin);
        EXPECT_EQ(skin->state(), state);
        EXPECT_EQ(findAll("promptDisplay", input).size(), value ? 0 : 1);
        EXPECT_EQ(findAll("imageDisplay", input).size(), value && input->objectName() == "signatureInput" ? 1 : 0);
        EXPECT_EQ(input->opacity(), enabled ? 1 : 0.5);
        // The heard list is not emptied between cases, so only its growth tells: one entry for an
        // enabled field, none for a disabled one.
        const qsizetype heardBefore = gallery.heard.size();
        pressAsAScreenReader(field);
        EXPECT_EQ(gallery.heard.size() - heardBefore, enabled ? 1 : 0);
    }
}

TEST_F(KitTest, TheButtonsOfABarShareTheLinesBetweenThem) {
    windowSize = {800, 1280};
    openGallery(*this, "FormGallery");
    const QQuickItem* bar = item("buttonBar");
    const QImage shot = window()->grabWindow();
    // Scene coordinates serve as pixel positions in the shot, which needs one unit to be one
    // pixel.
    const int y = qRound(bar->mapToScene({0, bar->height() / 2}).y());
    const int left = qRound(bar->mapToScene({}).x());
    QList<int> lines;
    // Starts two pixels before the bar and goes on past its end, so a line drawn just outside it
    // is counted too.
    for (int x = left - 2; x < left + qRound(bar->width()) + 2; ++x) {
        const bool line = shot.pixelColor(x, y) == QColor("#8E8E95");
        // A line pixel whose left neighbour is not one opens a new count, so a line of two pixels,
        // a gap and a line of one give 2 and 1. The first column opens a count without looking
        // left, so lines.last() below has an entry to raise.
        if (line && (x == left - 2 || shot.pixelColor(x - 1, y) != QColor("#8E8E95")))
            lines << 0;
        if (line)
            ++lines.last();
    }
    EXPECT_THAT(lines, ElementsAre(1, 1, 1)); // Both ends, and one between the two buttons.
}

TEST_F(KitTest, TheFirstInnerAndLastTabsEachHaveTheirOwnArt) {
    openGallery(*this, "ListGallery");
    QQuickItem* tabs = item("tabs");
    const qreal third = tabs->width() / 3;
    QList<qreal> lines;
    for (const QQuickItem* line : findAll("tabLine", tabs))
        lines << line->mapToItem(tabs, {}).x();
    // In a bar 400 wide a third is 133.3, so the lines must stand at 133 and 267.
    EXPECT_THAT(lines, ElementsAre(qRound(third), qRound(2 * third))); // Between the tabs, and not at the ends.

    for (const auto& [label, place] : {std::pair("Details", 0), {"Tasks", 1}, {"Workorder", 2}}) {
        SCOPED_TRACE(label);
        tapText(label);
        const QQuickItem* mark = item("tabMark", tabs);
        const qreal start = mark->mapToItem(tabs, {}).x();
        const qreal end = start + mark->width();
        // The marks of the first and the last tab reach the ends of the bar; the others keep clear of their neighbours.
        EXPECT_EQ(start == 0, place == 0);
        EXPECT_EQ(qRound(end) == qRound(tabs->width()), place == 2);
        // Holds the mark to its own third: in a bar 400 wide the middle one must lie between 133
        // and 267.
        EXPECT_GE(start, qRound(place * third));
        EXPECT_LE(end, qRound((place + 1) * third));
    }
}

TEST_F(KitTest, AnIconOrADecoratorTakesTheTapOnlyWhenItHasAnAction) {
    GalleryMediator& gallery = openGallery(*this, "ListGallery");
    gallery.rows->setRows({{.label = "A", .decorator = "redclock"},
                           {.label = "B", .decorator = "upload", .decoratorAction = "Upload"},
                           {.label = "C", .iconAction = "Move"}});
    settle();
    // Two rows have a decorator and all three an icon, though none is named, so five taps give the
    // five entries below. Without an action the tap falls through to the row, as with the clock of
    // row 0.
    for (QQuickItem* decorator : findAll("decoratorDisplay"))
        tap(decorator);
    for (QQuickItem* icon : findAll("iconDisplay"))
        tap(icon);
    // Each event carries the row as it was when tapped.
    EXPECT_THAT(gallery.heard, ElementsAre("row 0", "decoratorClick 1 B", "row 0", "row 1", "iconClick 2 C"));
}

TEST_F(KitTest, AListMakesOnlyTheRowsInViewAndKeepsItsPlaceAndSelection) {
    GalleryMediator& gallery = openGallery(*this, "ListGallery");
    gallery.rows->setRows(numberedRows(100, 5000));
    // Index 2900 is Item 3000, since the rows start at 100.
    gallery.rows->select(2900);
    // A QPointer turns null when its item is destroyed, so the check below can tell a label that
    // was kept from one made anew.
    const QPointer<QQuickItem> label = itemWithText("Item 3000");
    const QPointF place = label->mapToScene({});
    EXPECT_TRUE(isInside(label, item("list")));
    EXPECT_LT(findAll("row").size(), 40);

    // Puts a hundred rows in front and takes a thousand off the end. Item 3000 moves from index
    // 2900 to 3000, and the selection must go with it while the label stays where it was on the
    // screen.
    gallery.rows->setRows(numberedRows(0, 4000));
    settle();
    EXPECT_EQ(gallery.rows->selectedIndex(), 3000);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->mapToScene({}), place);
}

TEST_F(KitTest, ACalloutOpensAtTheCurrentValueOfAnyRangeAndScrollsOn) {
    GalleryMediator& gallery = openGallery(*this, "ListGallery");
    // The range holds 4,294,967,296 values, more than an int can count, so rows cannot simply be
    // numbered from its start.
    gallery.choices->setRange({INT_MIN, INT_MAX});
    gallery.choices->setCurrent(2'000'000'000);
    tap("calloutButton");
    EXPECT_TRUE(isInside(itemWithText("2000000000"), item("spinnerList")));

    QMetaObject::invokeMethod(item("spinnerList"), "positionViewAtEnd");
    // The current value stays at 2,000,000,000 while the stretch of choices moves up, so its row
    // number falls. Below half a window, the move has happened.
    waitFor("the next stretch", [&] { return gallery.choices->currentRow() < ChoiceModel::WINDOW / 2; });
    EXPECT_TRUE(isInside(itemWithText("2000000998"), item("spinnerList")));
    tapText("2000001001");
    EXPECT_EQ(gallery.choices->current(), 2'000'001'001);
    EXPECT_EQ(textOf("calloutButton"), "2000001001");
    EXPECT_FALSE(isShown("spinnerList"));
}

TEST_F(KitTest, TheScrollMarkDragsThroughALongListAndLetsTapsThrough) {
    GalleryMediator& gallery = openGallery(*this, "ListGallery");
    gallery.rows->setRows(numberedRows(1, 5000));
    // The handle lies over the list, so a tap on it that is no drag must reach the first row
    // beneath.
    tap("scrollHandle");
    EXPECT_THAT(gallery.heard, ElementsAre("row 0"));

    dragScrollMarkTo(window()->height() - 1);
    EXPECT_TRUE(showsText("Item 5000"));
    // Back by mouse, and so slowly at first that the list could take it for a swipe.
    drag(item("scrollHandle"), {{0.5, 0.5}, {0.5, 0.4}, {0.5, 0.3}, {0.5, 0.2}, {0.5, 0.1}, {0.5, 0}, {0.5, -16}});
    EXPECT_EQ(textOf("labelDisplay"), "Item 1");
    // Still the one entry of the tap: neither drag may count as a tap on a row.
    EXPECT_EQ(gallery.heard.size(), 1);
    // A list left non-interactive after the drag could no longer be swiped.
    EXPECT_TRUE(item("list")->property("interactive").toBool());
}

TEST_F(KitTest, AFarValueOfAHugeRangeIsReachedByDraggingOrTyping) {
    GalleryMediator& gallery = openGallery(*this, "ListGallery");
    gallery.choices->setRange({INT_MIN, INT_MAX});
    tap("calloutButton");
    dragScrollMarkTo(window()->height() - 1);
    EXPECT_TRUE(showsText("2147483647"));

    // The first number lies below INT_MIN and does not even fit in an int, so the nearest value in
    // range is shown. The second is in range and stands for itself.
    for (const auto& [typed, nearest] : {std::pair("-99999999999", "-2147483648"), {"1234567", "1234567"}}) {
        type("numberInput", typed);
        EXPECT_THAT(textsOf("choice"), testing::Contains(nearest));
    }
    // One above the number typed last, so the list must have moved there for it to be tapped.
    tapText("1234568");
    EXPECT_EQ(gallery.choices->current(), 1'234'568);

    gallery.choices->setRange({0, 99});
    tap("calloutButton");
    EXPECT_FALSE(isShown("numberInput"));
    EXPECT_EQ(textOf("choice"), "0");
}

TEST_F(KitTest, SkinsAndIconsFollowTheDensityClass) {
    // Set before the gallery opens, so that the screen is built for this density.
    device.info.dpi = 320;
    openGallery(*this, "ListGallery").rows->setRows({{.label = "A"}});
    EXPECT_EQ(item("actionBar")->property("contentHeight"), 86);
    EXPECT_EQ(item("iconDisplay")->width(), 60);
    EXPECT_EQ(item("iconDisplay")->property("source").toUrl().fileName(), "hamburgerMedium");
}

TEST_F(KitTest, EveryIconOfTheRegistryHasAPicture) {
    launch();
    // Written out by hand, so a new icon is tested only once its name is added. The names are
    // split at single spaces, so each line but the last must end in one.
    const QString names =
        "hamburger arrowDown arrowRight schedule certification payroll profile downloads notification "
        "training forms contacts external error phone checked checkeddisabled checkedAlternative "
        "checkeddisabledAlternative unchecked upload downloadedred downloadingred redclock downloadedyellow "
        "downloadingyellow yellowclock downloadedgreen downloadinggreen greenclock accept x updown future money "
        "moneygreen addtoqueue share rotateright rotateleft";
    for (const QString& name : names.split(' ')) {
        // Starts out invalid, so a provider that writes no size fails the check.
        QSize size;
        IconProvider().requestImage(ImagesUtil::getImageByNameAndSize(name, 320).fileName(), &size, {});
        EXPECT_EQ(size, QSize(60, 60)) << qPrintable(name);
    }
}

TEST_F(KitTest, AToastFitsItsTextAndTheWindowAsTheDeviceIsTurned) {
    launch();
    get<Dialogs>().toast("Saved", 1min);
    EXPECT_EQ(item("toast")->property("lineCount"), 1);
    EXPECT_LT(item("toast")->width(), 100);

    get<Dialogs>().toast("Thank you. The problem has been recorded, and will be sent to the office.", 1min);
    EXPECT_EQ(item("toast")->property("lineCount"), 2);
    // Transposing swaps width and height: the text that took two lines must now fit on one, and
    // after turning back the toast must again be narrower than the window.
    resize(windowSize.transposed());
    EXPECT_EQ(item("toast")->property("lineCount"), 1);
    resize(windowSize);
    EXPECT_LT(item("toast")->width(), windowSize.width());

    // Where a line breaks decides whether the text's width chases its own tail.
    for (const char* folder : {"a", "Documents", "dana.whitlock-field", "Documents/Work/Training"}) {
        // Folders of different lengths push the file name along the line and so move the break,
        // and the second name adds a space, one more place to break.
        get<Dialogs>().toast(QString("Saved as /home/%1/cosmetics-wall-installation.pdf").arg(folder), 1min);
        settle();
        get<Dialogs>().toast(QString("Saved as /home/%1/cosmetics-wall-installation (2).pdf").arg(folder), 1min);
        settle();
        resize(windowSize.transposed());
        resize(windowSize);
    }
}
