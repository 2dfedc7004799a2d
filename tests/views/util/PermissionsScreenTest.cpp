#include "models/ApplicationStateModel.h"
#include "platform/Dialogs.h"
#include "support/ScreenTest.h"

#include <QSignalSpy>

namespace {

using Status = Permissions::Status;

const QString REFUSED = "You have disabled permissions necessary to run this application. "
                        "Please allow the requested permissions to continue.";

class PermissionsScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        device.permissions.current = Status::Denied;
        launch();
        waitForView("PermissionsView");
    }

    QStringList titles() { return get<ApplicationStateModel>().viewStack(); }
};

} // namespace

TEST_F(PermissionsScreenTest, ARefusalIsExplainedAndTheStartUpGoesOnOnceTheyAreAllowed) {
    EXPECT_TRUE(showsText(REFUSED));
    EXPECT_TRUE(device.permissions.requests.isEmpty());

    // Refused again: the rep is told so, and may ask again.
    const QSignalSpy toasts(&get<Dialogs>(), &Dialogs::toastRequested);
    tap("allowButton");
    ASSERT_EQ(device.permissions.requests.size(), 1);
    device.permissions.answer(Status::Denied);
    settle();
    EXPECT_EQ(currentView(), "PermissionsView");
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first().first(), REFUSED);

    tap("allowButton");
    device.permissions.answer(Status::ShouldExplain);
    EXPECT_EQ(device.permissions.requests.size(), 3);
    device.permissions.answer(Status::Authorised);
    waitForView("LoginView");
    EXPECT_THAT(titles(), ElementsAre("Login"));
    EXPECT_TRUE(QFile::exists(documentsPath("dravlin/lastVersion.txt")));

    // Nothing the rep does later starts it a second time.
    device.permissions.answer(Status::Authorised);
    EXPECT_THAT(titles(), ElementsAre("Login"));
}
