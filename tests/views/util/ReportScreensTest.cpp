#include "models/ErrorModel.h"
#include "services/local/DatabaseConnection.h"
#include "services/local/ErrorsDatabase.h"
#include "support/DatabaseFault.h"
#include "support/DeviceTest.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ViewTitles.h"

namespace {

class ErrorScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        launch();
        record->errorType = "error";
        record->emailAddress = "dana@example.com";
        record->filePath = documentsPath("screenshot.png");
        ASSERT_TRUE(window()->grabWindow().save(record->filePath));
        ASSERT_TRUE(get<ErrorsDatabase>().create(*record));
    }

    void enter(const QString& field, const QString& text) {
        tap(field);
        type("textArea", text);
        tap("completeButton");
    }

    const ErrorPtr record = std::make_shared<ErrorTO>();
};

using BackupLogTest = DeviceTest;

} // namespace

TEST_F(ErrorScreenTest, ARecordIsStoredAtOnceButSentOnlyWithAMessage) {
    openScreen(ViewTitles::ERROR_VIEW, record);
    EXPECT_TRUE(isShown("image"));
    enter("emailInput", "lee@example.com");
    tap("completeButton");
    EXPECT_EQ(textOf("errorLabel"), "Message: Describe what went wrong.");
    EXPECT_EQ(get<ErrorModel>().getErrors().first().emailAddress, "lee@example.com");
    EXPECT_FALSE(get<ErrorModel>().loading());

    enter("textArea", "The list froze");
    tap("completeButton");
    EXPECT_EQ(currentView(), "LoginView");
    EXPECT_EQ(get<ErrorModel>().errors().first().errorMessage, "The list froze");
    waitFor("the report", [&] { return portal.requests(ServiceConfigUtil::ACTION_SET_ERROR).size() == 1; });
}

TEST_F(ErrorScreenTest, ASignedInRepGivesNoAddressAndAFailedWriteKeepsTheScreen) {
    portal.fail(ServiceConfigUtil::ACTION_SET_ERROR, portal::Fault::Http500);
    signIn();
    openScreen(ViewTitles::ERROR_VIEW, record);
    EXPECT_FALSE(isShown("emailInput"));

    enter("textArea", "The list froze");
    const auto fault = DatabaseFault::readOnly(get<DatabaseConnection>());
    tap("completeButton");
    EXPECT_EQ(textOf("errorLabel"), "Your report could not be stored on this device.");
    EXPECT_EQ(textOf("textArea"), "The list froze");
}

TEST_F(BackupLogTest, LogsAreListedLatestFirstAndATapSharesThatOne) {
    launch();
    openScreen(ViewTitles::LOGS_LIST);
    EXPECT_TRUE(isShown("emptyNotice"));
    tap("homeButton");

    const QString earlier = "20260307_1_2_Maple_Grove_30_400_5000.txt";
    for (const QString& name : {earlier, QString(earlier).replace("0307", "0309"), QString("notes.txt")})
        ASSERT_TRUE(FileUtil::writeFile(documentsPath(ServiceConfigUtil::LOGS_FOLDER + name), name.toUtf8()));
    openScreen(ViewTitles::LOGS_LIST);
    EXPECT_THAT(textsOf("labelDisplay"), ElementsAre("Mon, Mar. 9, 2026 at 12:00 AM", "Sat, Mar. 7, 2026 at 12:00 AM"));
    EXPECT_EQ(textOf("messageDisplay"), "Store: Maple_Grove 30\nStore Id: 30\nRetailer Id: 1\nDivision Id: 2\n"
                                        "Project Id: 400\nOrder Control Id: 5000");

    const QTemporaryDir stick;
    tapText("Mar. 7");
    pickFolder(stick.path());
    EXPECT_EQ(FileUtil::readFile(stick.filePath(earlier)), earlier.toUtf8());
}
