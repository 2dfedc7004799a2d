/*
 * Drives the app's real screens by taps and keys, and measures what a rep would notice: the wait
 * for a screen or a keystroke, and the memory kept after many visits. The fixture strings page
 * helpers together into steps of a visit, and each step leaves the app on the screen where the
 * next one starts. The tests differ in what they sample: two compare a large load with a small
 * one, one compares late visits with early ones, and the last walks through the app once and
 * prints its slowest screens without a limit.
 */
#include "bench/FrameTimer.h"
#include "bench/Measure.h"
#include "models/ApplicationStateModel.h"
#include "models/SelectedPlanogramModel.h"
#include "support/DeviceTest.h"
#include "support/Pictures.h"
#include "support/PlanogramWork.h"
#include "support/pages/EntryPages.h"
#include "support/pages/FormPages.h"
#include "support/pages/PayrollPage.h"
#include "support/pages/PlanogramPages.h"
#include "support/pages/ScheduleListPage.h"
#include "support/pages/SignoffPage.h"
#include "support/pages/SummaryPage.h"
#include "support/pages/VisitStepPages.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

#include <cstdio>

namespace {

class ScreenBench : public DeviceTest {
protected:
    /// From the schedule list to the visit's summary, with its details.
    SchedulePtr openVisit(const QString& name) {
        // The visit is looked up once the list has settled, so that the tap meets the current
        // rows.
        list.waitUntilIdle();
        SchedulePtr visit = listedVisit(name);
        list.tapVisit(visit);
        item("workorderTab");
        return visit;
    }

    PlanogramPtr openPlanogram(const ScheduleVO& visit) {
        PlanogramPtr first = visit.details->planograms.constFirst();
        summary.openStep("Planograms");
        planogram.openPlanogram(first->planoDescription);
        return first;
    }

    // A form without a name is found by its type.
    void openForm(const FormVO& form) { tapText(form.name.isEmpty() ? form.type : form.name); }

    /// From a planogram's menu, with its forms done, through the questions and the signoff and back.
    void answerAndSignOff(int questions) {
        planogram.openQuestions();
        // The list holds "Yes" once for each question, so 3 gives three answers.
        planogram.answerAndEnd(QStringList(questions, "Yes"));
        signoff.signOff(PlanogramWork::MANAGER, PlanogramWork::MINUTES);
        waitForView("PlanogramView");
    }

    /// From a finished planogram's menu, through the payroll and the upload, to the schedule list.
    void closeVisit() {
        tap("returnButton");
        summary.openStep("Payroll");
        payroll.allocate(portal.demoRep().firstName, PlanogramWork::MINUTES);
        payroll.acceptAndConfirm();
        summary.complete();
        signoff.finishUpload();
    }

    /// Opens a screen and comes back from it.
    void lookAt(const std::function<void()>& open) {
        // The starting view is noted before anything opens, since it is both what must change and
        // where the way back must end. The opened screen needs a home button.
        const QString from = currentView();
        open();
        waitFor("another screen", [&] { return currentView() != from; });
        tap("homeButton");
        waitForView(from);
    }

    /// Opens a screen, looks at one that it leads to, and comes back from both.
    void lookWithin(const char* button, const QString& view, const std::function<void()>& open) {
        // The outer screen is the starting point for the inner look, so home is tapped once there
        // and once more here.
        const QString from = currentView();
        tap(button);
        waitForView(view);
        lookAt(open);
        tap("homeButton");
        waitForView(from);
    }

    // The page helpers all drive this one test, and so share its window and app.
    EntryPages entry{*this};
    ScheduleListPage list{*this};
    SummaryPage summary{*this};
    PlanogramPages planogram{*this};
    PayrollPage payroll{*this};
    FormPages forms{*this};
    SignoffPage signoff{*this};
    VisitStepPages steps{*this};
};

} // namespace

TEST_F(ScreenBench, CountForm) {
    const QString large = portal.addVisit({.forms = {"inv"}, .items = 5000}).name;
    const QString small = portal.addVisit({.forms = {"inv"}, .items = 50}).name;
    launch();
    signIn();
    // Made after signing in, so those taps are not timed.
    const FrameTimer frames(*navigator());

    const auto open = [&](const QString& visit) {
        // Selecting and going back to the planogram's menu happen without a tap, so the last tap
        // is the one that opens the form, and its time is what latest() gives.
        const PlanogramPtr first = selectVisit(visit)->details->planograms.constFirst();
        require(get<SelectedPlanogramModel>().setSelectedPlanogram(first), "select the planogram");
        get<ApplicationStateModel>().popAll(ViewTitles::PLANOGRAM_VIEW);
        openForm(*first->forms.constFirst());
        require(currentView() == "InventoryView" && showsText("Sample Product 1"), "show the form");
        return frames.latest();
    };
    const Comparison time = compare(
        31, [&] { return open(large); }, [&] { return open(small); });
    // A hundred times as many items may at most double the wait, so the first frame must not
    // depend on building every row.
    report("First frame of 5,000 counts / of 50", time, 2);
}

TEST_F(ScreenBench, Memory) {
    constexpr int QUESTIONS = 3;
    launch();
    signIn();
    entry.openFromMenu("Schedules");

    QList<double> memory;
    for (int i = 0; i < 100; ++i) {
        // Every round works on a new visit, so anything that the app keeps for each visit adds up
        // over the hundred.
        const QString name = portal.addVisit({.questions = QUESTIONS, .photos = 1, .forms = {"inv"}, .items = 50}).name;
        list.waitUntilIdle();
        tap("refreshButton");
        const SchedulePtr visit = openVisit(name);
        openForm(*openPlanogram(*visit)->forms.constFirst());
        forms.countItem("Sample Product 1", 3);
        forms.confirmForm();
        answerAndSignOff(QUESTIONS);
        planogram.openPhotos();
        planogram.savePhoto(markedPicture({1600, 1200}));
        tap("completeButton");
        closeVisit();
        require(visit->payrollSubmitted, "upload a visit");

        // The portal is in this process too, and would keep every photo.
        portal.clearRequests();
        memory << megabytesOf(QCoreApplication::applicationPid(), "VmRSS");
    }
    // Compares the median of visits 96 to 100 with that of 6 to 10. The first five are left out,
    // as memory still grows while things are loaded for the first time. From 200 MB the limit
    // allows 220 MB.
    report("Memory after 100 whole visits / after 10", {memory.last(5), memory.first(10).last(5)}, 1.1, "MB");
}

TEST_F(ScreenBench, Search) {
    const QString search = "Samplemart 1";
    launch();
    signIn();
    entry.openFromMenu("Schedules");

    // From each key, typed or erased, to the frame that shows what the search finds.
    const auto keystrokes = [&](int visits) {
        portal.removeVisits();
        portal.addVisits(visits, 14);
        tap("refreshButton");
        list.waitUntilIdle();
        require(findAll("row").size() > 1, "list the visits");
        tap("filterText");
        QList<double> times;
        for (int round = 0; round < 5; ++round) {
            // The text has 12 characters, and typing and erasing it gives 24 samples a round, 120
            // over five rounds. Erasing it fully leaves the filter empty for the next round.
            for (const QChar character : search)
                times << millisecondsOf([&] { typeKeys(character); });
            require(showsText(search), "find the visits");
            for (int i = 0; i < search.size(); ++i)
                times << millisecondsOf([&] { press(Qt::Key_Backspace); });
        }
        return times;
    };
    const QList<double> few = keystrokes(200);
    const QList<double> many = keystrokes(20'000);
    // A hundred times the visits may cost forty times as much for each key, by the medians.
    report("A keystroke searching 20,000 visits / 200", {many, few}, 40);
    // Each side holds one sample, which is its own median. A slowest key of 80 ms against 100
    // gives 0.8, and the limit of 1 is passed above 100 ms.
    report("The slowest of them / a tenth of a second", {{std::ranges::max(many)}, {100}}, 1);
}

// One walk, since a screen is slowest the first time that a process shows it.
TEST_F(ScreenBench, SlowestScreen) {
    launch();
    // Made before signing in, so that the first screens are timed too.
    const FrameTimer frames(*navigator());
    entry.signIn(portal.demoRep());
    for (const char* title : {"Contacts", "Backup Log", "Clear Data"})
        lookAt([&] { entry.openFromMenu(title); });
    entry.openFromMenu("Schedules");

    list.waitUntilIdle();
    list.tapVisit(listedVisit("unconfirmed"));
    waitForView("ReschedulePartOneView");
    for (const char* button : {"rescheduleButton", "confirmScheduleButton"})
        lookAt([&] { tap(button); });
    tap("homeButton");

    openVisit("steps");
    const portal::Rep rep = portal.demoRep();
    lookWithin("teamGroup", "TeamListView", [&] { tapText(rep.firstName + " " + rep.lastName); });
    lookWithin("materialsGroup", "TrainingMaterialsListView", [&] { tapText("Taking Good Photos"); });
    // Each step opens only once the one before it is done.
    lookAt([&] { summary.openStep("Precall"); });
    // Opened a second time to be done, because the look before it went home with the step
    // unfinished.
    summary.openStep("Precall");
    steps.confirmPrecall(PlanogramWork::MANAGER, "Store Manager");
    waitForView("SummaryView");
    lookAt([&] { summary.openStep("Components"); });
    summary.openStep("Components");
    steps.confirmComponents();
    waitForView("SummaryView");
    lookAt([&] { summary.openStep("IVR Checkin From Store"); });
    summary.showTasks();
    tap("homeButton");

    // A visit whose signoff was skipped waits for the mass signoff.
    openPlanogram(*openVisit("cards"));
    planogram.openQuestions();
    planogram.answerAndEnd({"Yes"});
    signoff.skipSignoff(PlanogramWork::MINUTES);
    list.waitUntilIdle();
    tap("massApproveButton");
    waitForView("StoresView");
    signoff.chooseForMassSignoff(portal.visit("cards").store.name, {0});
    lookAt([&] { tap("signoffButton"); });
    // The number of screens on the way back is not fixed here. Waiting for the view to change
    // after each tap keeps the next tap from landing on the screen that is being left.
    while (currentView() != "ScheduleListView") {
        const QString from = currentView();
        tap("homeButton");
        waitFor("the way back", [&] { return currentView() != from; });
    }

    const PlanogramPtr withForms = openPlanogram(*openVisit("forms"));
    for (const FormPtr& form : std::as_const(withForms->forms)) {
        // The answers are filled in without taps, so that the walk has only to open the form, look
        // around and confirm it.
        PlanogramWork(app->context().injector).fillIn(form);
        openForm(*form);
        if (isShown("skipButton")) // Not every form offers a skip.
            lookAt([&] { tap("skipButton"); });
        // The view's name tells whether the form has a further level, and its first row is enough
        // to show that screen.
        if (currentView().endsWith("Part1View")) // An audit's item opens its questions.
            lookAt([&] { tap(findAll("row").constFirst()); });
        forms.confirmForm();
    }
    answerAndSignOff(int(withForms->questions.size()));
    planogram.openPhotos();
    tap("completeButton");
    closeVisit();
    list.waitUntilIdle();
    // Home from the exit signs the rep out, so it comes last.
    tap("homeButton");
    waitForView("MainMenuView");
    tap("exitButton");
    waitForView("ConfirmExitView");

    QStringList views = frames.longest().keys();
    // Sorts the names by their longest wait, greatest first, so the five printed below are the
    // slowest. The list must hold at least five, which the walk above provides.
    std::ranges::sort(views, std::greater(), [&](const QString& view) { return frames.longest().value(view); });
    std::printf("From tap to first frame, the slowest of %d screens (the aim is under 100 ms):\n", int(views.size()));
    for (const QString& view : views.first(5))
        std::printf("    %-48s %8.1f ms\n", qPrintable(view), frames.longest().value(view));
}
