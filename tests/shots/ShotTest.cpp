/*
 * Checks whatever the window shows at four sizes, and turns every fault found into a test failure
 * that carries the shot's name. Failures do not stop the walk, so one run reports the faults of
 * all its shots. Once markPortalWords has filled _unmarkedWords, each later shot checks the
 * portal's words too.
 */
#include "shots/ShotTest.h"

#include "shots/LayoutCheck.h"
#include "shots/PortalWords.h"
#include "support/WebSteps.h"

#include <QDir>
#include <QFileInfo>

void ShotTest::shot(const QString& name) {
    static const QList<std::pair<QString, QSize>> sizes{{"%1-phone", {390, 844}},
                                                        {"%1-tablet", {800, 1280}},
                                                        {"tight/%1-small", {360, 640}},
                                                        {"tight/%1-landscape", {844, 390}}};

    const QString folder = qEnvironmentVariable("DRAVLIN_SHOTS_DIR");
    // The words are checked once per shot, before the first resize; only the layout is checked for
    // each size.
    if (_unmarkedWords) {
        for (const QString& fault : PortalWords::faults(*window(), *_unmarkedWords))
            ADD_FAILURE() << qPrintable(name) << ": " << qPrintable(fault);
    }
    for (const auto& [pattern, size] : sizes) {
        resize(size);
        const QString file = pattern.arg(name);
        for (const QString& fault : layoutFaults(*window()))
            ADD_FAILURE() << qPrintable(file) << ": " << qPrintable(fault);
        // Without a folder the layout checks still run, and only the pictures are left out.
        if (folder.isEmpty())
            continue;
        if (isShown("webSurface"))
            waitUntilDrawn(item("viewport"));
        // The pattern may hold a folder: "Signoff" at the third size becomes
        // "tight/Signoff-small.png", so that folder is made before saving.
        const QFileInfo picture(folder + '/' + file + ".png");
        EXPECT_TRUE(QDir().mkpath(picture.path()) && window()->grabWindow().save(picture.filePath()));
    }
    resize(windowSize);
}

void ShotTest::markPortalWords(const QStringList& madeUp) {
    _unmarkedWords = madeUp;
    for (const QString& visit : portal.visitNames()) {
        portal.changeVisit(visit, PortalWords::markVisit);
        // The app reads the status as well as showing it, so it stays as it is.
        *_unmarkedWords << portal.visit(visit).status;
    }
    // The walks sign in as the demo rep, by the e-mail as it is.
    const portal::Rep signsIn = portal.demoRep();
    portal.changeReps([&](portal::Rep& rep) { PortalWords::markRep(rep, rep.repControlId != signsIn.repControlId); });
    *_unmarkedWords << signsIn.email;
}
