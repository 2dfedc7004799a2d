/*
 * Takes shots of the shared controls in two galleries, outside any real screen, and then tests the
 * layout check itself. The gallery tests set values on the mediator and let the view follow. The
 * last test builds a view with known faults and expects a report of each kind.
 */
#include "shots/LayoutCheck.h"
#include "shots/ShotTest.h"
#include "support/Gallery.h"

#include <QQmlComponent>
#include <QQmlEngine>

using testing::HasSubstr;

using KitShots = ShotTest;

TEST_F(KitShots, Form) {
    GalleryMediator& gallery = openGallery(*this, "FormGallery");
    gallery.picture = QImage(350, 120, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill the shot could differ between runs.
    gallery.picture.fill(Qt::lightGray);
    // The picture is a plain field, so the view learns of it only through this signal, sent once
    // the picture is complete.
    emit gallery.changed();
    shot("Kit-Form");
    tap("checkBox");
    shot("Kit-Switches");
    type("comments", "Bay 3 was blocked by a pallet.");
    shot("Kit-Fields");
}

TEST_F(KitShots, List) {
    GalleryMediator& gallery = openGallery(*this, "ListGallery");
    const QString store = "Harvest Market, Mar-04, Duluth, MN\nConfirmed\nProject Id: 48211";
    gallery.rows->setRows({
        {.label = "Mar 03 (1)", .icon = "arrowRight", .separator = true},
        {.label = "Mar 04 (0)", .icon = "arrowDown", .separator = true},
        {.label = "Cereal aisle reset with a name too long for its row", .message = store, .decorator = "yellowclock"},
        {.label = "Pet care audit", .message = store, .decorator = "upload", .decoratorAction = "Upload"},
        {.label = "Vitamin count", .decorator = "downloadedgreen"},
        {.label = "Ladder safety", .message = "Print it first", .decorator = "share", .background = QColor(0xCD4C1B)},
        {.label = "Certification", .decorator = "certification"},
        {.label = "Clip strips", .decorator = "downloadingred"},
    });
    gallery.rows->select(4);
    gallery.choices->setRange({0, 480});
    gallery.choices->setCurrent(90);
    shot("Kit-List");
    tap("calloutButton");
    shot("Kit-Callout");
    // The range ended at 480 until now, so it is widened before 250000 is typed.
    gallery.choices->setRange({0, 999'999});
    type("numberInput", "250000");
    shot("Kit-Callout-Huge");
}

TEST_F(KitShots, TheCheckFindsWhatItLooksFor) {
    launch();
    QQmlComponent component(qmlEngine(window()));
    component.setData(R"(import QtQuick; import Dravlin.Views
        Item {
            Text { text: "narrow"; width: 10 }
            Text { text: "outside"; x: 380; y: 50 }
            Text { text: "under"; y: 100 }
            Text { text: "over"; y: 104 }
            Pressable { text: "small"; y: 150; height: 30 }
            Pressable { objectName: "nameless"; y: 200 }
            Pressable { text: "holder"; y: 250; Icon { objectName: "hanging"; name: "check"; y: 30 } }
        })",
                      {});
    const std::unique_ptr<QObject> faulty(component.create());
    // The check walks the items of the window, so the view needs a visual parent there. That does
    // not pass on ownership, which stays with the unique_ptr.
    qobject_cast<QQuickItem*>(faulty.get())->setParentItem(navigator());

    const std::string faults = layoutFaults(*window()).join('\n').toStdString();
    // The last entry matches a described item, its object name followed by its empty text in
    // quotes.
    for (const char* fault :
         {"is cut off", "outside the window", "overlaps", "too small", "no accessible name", "hanging \"\""})
        EXPECT_THAT(faults, HasSubstr(fault));
}
