/*
 * Takes a test to an item form, through it and out again. The short cuts select in the models and
 * move straight to a view, while the other steps tap, type and scan on the screen.
 * launchOnPlanogram() or another selection of a planogram comes first, since forms are looked up
 * by label in the selected one.
 */
#include "support/pages/FormPages.h"

#include "models/ApplicationStateModel.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "support/Pictures.h"
#include "support/pages/PlanogramPages.h"
#include "utils/FormUtil.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

#include <QTest>

void FormPages::launchOnPlanogram(const QString& visit) {
    _test.launch();
    _test.signIn();
    // The visit must have at least one planogram, as constFirst() needs an element.
    const PlanogramPtr planogram = _test.selectVisit(visit)->details->planograms.constFirst();
    ASSERT_TRUE(_test.get<SelectedPlanogramModel>().setSelectedPlanogram(planogram));
}

FormPtr FormPages::formOf(const QString& type) {
    return FormUtil::getFormByLabel(_test.get<SelectedPlanogramModel>().selectedPlanogram(), type);
}

void FormPages::jumpToForm(const QString& type) {
    _test.get<ApplicationStateModel>().popAll(ViewTitles::PLANOGRAM_VIEW);
    // Lets the change of views finish before another form is selected.
    _test.settle();
    ASSERT_TRUE(_test.get<SelectedFormModel>().setSelectedForm(formOf(type)));
    _test.openScreen(type);
}

void FormPages::countItem(const QString& item, int count) {
    _test.tapText(item);
    pickCount(count);
}

void FormPages::toggleOutOfStock(const QString& item) {
    _test.tapText(item);
    _test.tap("outOfStockCheckbox");
}

void FormPages::findByBarcode(const QString& code, const char* format) {
    _test.tap("barcodeButton");
    _test.scan(barcodePicture(code, format));
}

void FormPages::answerAudit(const QStringList& answers) {
    PlanogramPages(_test).answerAndEnd(answers);
}

void FormPages::auditItem(const QString& item, const QStringList& answers) {
    _test.tapText(item);
    answerAudit(answers);
}

void FormPages::typeScans(const QStringList& codes) {
    // An input already on show is used as it is, so further codes can follow in a second call.
    if (!_test.isShown("scannerInput"))
        _test.tap("scannerButton");
    for (const QString& code : codes) {
        // Sends bare key clicks, since typeKeys() would settle after each code. The codes "12" and
        // "34" arrive as 1, 2, Return, 3, 4, Return.
        for (const char key : code.toLatin1())
            QTest::keyClick(_test.window(), key);
        QTest::keyClick(_test.window(), Qt::Key_Return);
    }
    _test.settle();
}

void FormPages::scanWithCamera(const QStringList& codes) {
    _test.tap("barcodeButton");
    for (const QString& code : codes)
        _test.scan(barcodePicture(code));
    _test.tap("scannerDoneButton");
}

void FormPages::takeScanFormPhoto(const QImage& scene) {
    _test.tap("cameraButton");
    _test.takePicture(scene);
    // Called only for its wait: the step is over once the label shows.
    _test.item("errorLabel");
}

void FormPages::confirmForm() {
    _test.tap("acceptButton");
    _test.tap("yesButton");
}

void FormPages::skipForm(const QString& reason) {
    _test.tap("skipButton");
    _test.tapText(reason);
    _test.tap("acceptButton");
}
