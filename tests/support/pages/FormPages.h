#pragma once

#include "models/ApplicationStateModel.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "support/DeviceTest.h"
#include "support/Pictures.h"
#include "support/pages/PlanogramPages.h"
#include "utils/FormUtil.h"
#include "vos/FormVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

#include <QTest>

/// Adds to a test the steps that a rep takes on the screens of the item forms. Items are named by part of their text.
template <std::derived_from<DeviceTest> Test>
class FormPages : public Test {
protected:
    // Short cuts, for a test that is not about the way to a form.

    /// Launches the app, signs in and selects the visit's first planogram.
    void launchOnPlanogram(const QString& visit = "forms") {
        this->launch();
        this->signIn();
        const PlanogramPtr planogram = this->selectVisit(visit)->details->planograms.constFirst();
        ASSERT_TRUE(this->template get<SelectedPlanogramModel>().setSelectedPlanogram(planogram));
    }

    FormPtr formOf(const QString& type) {
        return FormUtil::getFormByLabel(this->template get<SelectedPlanogramModel>().selectedPlanogram(), type);
    }

    void jumpToForm(const QString& type) {
        this->template get<ApplicationStateModel>().popAll(ViewTitles::PLANOGRAM_VIEW);
        this->settle();
        ASSERT_TRUE(this->template get<SelectedFormModel>().setSelectedForm(formOf(type)));
        this->openScreen(type);
    }

    // The count forms and the audits' lists.

    /// Counts the item that is chosen.
    void pickCount(int count) { this->choose("calloutButton", QString::number(count)); }

    void countItem(const QString& item, int count) {
        this->tapText(item);
        pickCount(count);
    }

    void toggleOutOfStock(const QString& item) {
        this->tapText(item);
        this->tap("outOfStockCheckbox");
    }

    void findByBarcode(const QString& code, const char* format = "Code128") {
        this->tap("barcodeButton");
        this->scan(barcodePicture(code, format));
    }

    /// Answers each question of the item that is open, and ends the pass.
    void answerAudit(const QStringList& answers) {
        PlanogramPages questions(*this);
        questions.answerAll(answers.first(answers.size() - 1));
        questions.answer(answers.last());
        this->tap("endButton");
    }

    void auditItem(const QString& item, const QStringList& answers) {
        this->tapText(item);
        answerAudit(answers);
    }

    // The scan form.

    /// As a hardware scanner does it: each code and Enter, without a pause.
    void typeScans(const QStringList& codes) {
        if (!this->isShown("scannerInput"))
            this->tap("scannerButton");
        for (const QString& code : codes) {
            for (const char key : code.toLatin1())
                QTest::keyClick(this->window(), key);
            QTest::keyClick(this->window(), Qt::Key_Return);
        }
        this->settle();
    }

    void scanWithCamera(const QStringList& codes) {
        this->tap("barcodeButton");
        for (const QString& code : codes)
            this->scan(barcodePicture(code));
        this->tap("scannerDoneButton");
    }

    void takeScanFormPhoto(const QImage& scene) {
        this->tap("cameraButton");
        this->takePicture(scene);
        this->item("errorLabel");
    }

    // The two ways to end any form, from its first screen.

    void confirmForm() {
        this->tap("acceptButton");
        this->tap("yesButton");
    }

    void skipForm(const QString& reason) {
        this->tap("skipButton");
        this->tapText(reason);
        this->tap("acceptButton");
    }
};
