#pragma once

#include "app/Dravlin.h"
#include "portal/Portal.h"
#include "support/FakeDevice.h"
#include "support/Testing.h"
#include "vos/Forward.h"

#include <QSslConfiguration>

#include <optional>

/// The whole app with its real wiring, database and files, on a fake device, against a stand-in portal of its own.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

public:
    /// Starts the app without a window. Starting it again is a restart on the same device.
    void startApp();
    /// Makes the app without starting it, for a test that has to listen or to map something first.
    void createApp();
    void stopApp() { app.reset(); }
    /// Has the portal speak https, with a certificate that nothing but this process trusts, from the next start of the
    /// app on. False when no certificate could be made.
    [[nodiscard]] bool speakTls();

    template <class T>
    T& get() {
        return app->context().injector.get<T>();
    }
    EventBus& bus() { return app->context().bus; }

    // Short cuts through the models, for a started app with or without a window. Each waits for the portal, and ends
    // the test by throwing when it fails.

    /// Signs in and accepts the terms, which leaves "Main Menu" on top.
    void signIn(const portal::Rep& rep);
    void signIn() { signIn(portal.demoRep()); }
    /// Fetches the whole list.
    ScheduleList loadList();
    /// The visit with that name in the stand-in portal's README. Fetches the list if there is none.
    SchedulePtr listedVisit(const QString& name);
    /// Selects the visit, and downloads it or else restores it from the device. Moves to no screen.
    SchedulePtr selectVisit(const QString& name);
    /// Signs in and sends the precall of the visit "steps", whose reply the portal holds until it is released.
    void leavePrecallOnItsWay();

    /// A path below the device's documents directory.
    QString documentsPath(const QString& relativePath) const { return device.info.documents.filePath(relativePath); }

    FailOnWarnings failOnWarnings;
    FakeDevice device;
    portal::Portal portal;
    AppSettings settings;
    std::unique_ptr<Dravlin> app;

private:
    std::optional<QSslConfiguration> _systemTls;
};
