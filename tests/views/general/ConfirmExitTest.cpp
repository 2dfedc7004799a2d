#include "models/ApplicationStateModel.h"
#include "services/local/DatabaseConnection.h"
#include "support/DatabaseFault.h"
#include "support/ScreenTest.h"

namespace {

constexpr char UNSENT[] = "You have data that needs to be submitted. Make sure to submit your data very soon.";

class ConfirmExitTest : public ScreenTest {
protected:
    void SetUp() override {
        launch();
        signIn();
        tap("exitButton");
    }

    QString textOnReturn() {
        device.lifeCycle.leaveAndReturn();
        return textOf("infoLabel");
    }
};

} // namespace

TEST_F(ConfirmExitTest, OnlyTablesKnownToBeEmptyCountAsSubmitted) {
    for (const char* table : {"answers", "formitems", "planograms", "teammembers", "schedules"}) {
        const auto fault = DatabaseFault::missingTable(get<DatabaseConnection>(), table);
        EXPECT_EQ(textOnReturn(), UNSENT) << table;
    }
    EXPECT_EQ(textOnReturn(), "All of your data is submitted successfully. Thank you.");

    selectVisit("quick");
    EXPECT_EQ(textOnReturn(), UNSENT);
}

TEST_F(ConfirmExitTest, TheRepCanStaySignInAgainOrClose) {
    tap("cancelButton");
    tap("exitButton");
    tap("homeButton");
    EXPECT_THAT(get<ApplicationStateModel>().viewStack(), ElementsAre("Login"));
    EXPECT_FALSE(device.lifeCycle.exited);

    signIn();
    tap("exitButton");
    tap("closeButton");
    EXPECT_FALSE(device.location.running);
    EXPECT_TRUE(device.lifeCycle.exited);
}
