#include "FormScreenTest.h"

#include <QDirIterator>

using testing::ElementsAre;
using testing::IsEmpty;

class FormEndTest : public FormScreenTest {
protected:
    QString requestLog() {
        QString log;
        for (QDirIterator files(documentsPath({}), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                log += file.readAll();
        }
        return log;
    }

    void expectNothingCompleted(const QString& type, const QString& screen) {
        EXPECT_EQ(textOf("errorLabel"), "The form could not be stored on this device. Please try again.");
        EXPECT_EQ(title(), screen);
        EXPECT_FALSE(forms.formOf(type)->complete || forms.formOf(type)->skipReason);
        EXPECT_EQ(get<SelectedPlanogramModel>().selectedPlanogram()->formsCompleteCount, 0);
        EXPECT_THAT(sql("SELECT type FROM forms WHERE complete"), IsEmpty());
        EXPECT_FALSE(requestLog().contains("formType"));
    }
};

TEST_F(FormEndTest, AReasonThatWasPickedButNotAcceptedDoesNotSkipTheOrder) {
    launchOn(FormVO::ORDERS_LABEL);
    forms.countItem("Lamb", 6);
    tap("skipButton");
    EXPECT_FALSE(isEnabled("acceptButton"));
    tapText("Manager declined");
    tap("homeButton");
    forms.confirmForm();
    EXPECT_THAT(get<ApplicationStateModel>().viewStack(), ElementsAre("Planogram"));
    EXPECT_EQ(requestLog().count("formType"), 1);
    EXPECT_THAT(photos(), IsEmpty());

    forms.launchOnPlanogram();
    const RequestObject sent = forms.formOf(FormVO::ORDERS_LABEL)->toSendData();
    EXPECT_TRUE(forms.formOf(FormVO::ORDERS_LABEL)->complete);
    EXPECT_EQ(sent.value("skip_order"), "0");
    EXPECT_EQ(sent.value("order_quantity2"), "6");
}

TEST_F(FormEndTest, SkippingStoresTheLastReasonPickedAndDropsTheCounts) {
    launchOn(FormVO::INVENTORY_LABEL);
    forms.countItem("Lamb", 6);
    tap("skipButton");
    tapText("Manager declined");
    tapText("Product not carried");
    tap("acceptButton");

    EXPECT_THAT(get<ApplicationStateModel>().viewStack(), ElementsAre("Planogram"));
    EXPECT_THAT(sql("SELECT skipData FROM forms WHERE complete"), ElementsAre("13"));
    EXPECT_EQ(forms.formOf(FormVO::INVENTORY_LABEL)->formItems[1]->count, 0);
    EXPECT_THAT(sql("SELECT count FROM formitems"), ElementsAre("0"));
}

TEST_F(FormEndTest, AFormThatCannotBeStoredKeepsItsCountsAndCompletesNothing) {
    launchOn(FormVO::ORDERS_LABEL);
    forms.countItem("Lamb", 6);
    for (const char* table : {"forms", "schedules"}) {
        const auto fault = failWritesTo(table);
        forms.skipForm("Manager declined");
        expectNothingCompleted(FormVO::ORDERS_LABEL, "Skip");
        tap("homeButton");
        forms.confirmForm();
        expectNothingCompleted(FormVO::ORDERS_LABEL, "Confirm Form");
        tap("noButton");
    }
    forms.confirmForm();
    EXPECT_THAT(sql("SELECT count FROM formitems"), ElementsAre("6"));
}

TEST_F(FormEndTest, AScanFormIsCompleteOnlyWithOnePictureOfItsSummary) {
    launchOn(FormVO::SCAN_SCREEN_LABEL);
    get<ApplicationStateModel>().setLocation(40.5, -83.25);
    forms.typeScans({"11111111", "22222222"});
    tap("acceptButton");
    const SchedulePtr schedule = listedVisit("forms");
    EXPECT_EQ(textOf("planogramName"), schedule->details->planograms[0]->planoDescription);
    EXPECT_EQ(textOf("storeId"), schedule->storeName);
    EXPECT_EQ(textOf("retailerId"), schedule->retailerName);
    EXPECT_EQ(textOf("scanCount"), "2");
    {
        const auto blocked = blockPhotoFolder();
        tap("yesButton");
        expectNothingCompleted(FormVO::SCAN_SCREEN_LABEL, "Confirm Form");
    }
    {
        const auto fault = failWritesTo("schedules");
        tap("yesButton");
        expectNothingCompleted(FormVO::SCAN_SCREEN_LABEL, "Confirm Form");
    }

    // Two taps within one frame.
    QQuickItem* yes = item("yesButton");
    QMetaObject::invokeMethod(yes, "clicked");
    QMetaObject::invokeMethod(yes, "clicked");
    settle();
    EXPECT_TRUE(forms.formOf(FormVO::SCAN_SCREEN_LABEL)->complete);
    ASSERT_EQ(photos().size(), 1);
    EXPECT_EQ(QFileInfo(photos()[0]).fileName(), "0_40.5_-83.25_confirmForm.jpg");
    EXPECT_EQ(QImage(photos()[0]).height(), 800);
    EXPECT_EQ(requestLog().count("22222222"), 1);
}
