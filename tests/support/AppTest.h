#pragma once

#include "app/Dravlin.h"
#include "portal/Portal.h"
#include "support/FakeDevice.h"
#include "support/Testing.h"

/// The whole app with its real wiring, database and files, on a fake device, against a stand-in portal of its own.
class AppTest : public testing::Test {
protected:
    AppTest();

    /// Starts the app without a window. Starting it again is a restart on the same device.
    void startApp();
    /// Makes the app without starting it, for a test that has to listen or to map something first.
    void createApp();
    void stopApp() { app.reset(); }

    template <class T>
    T& get() {
        return app->context().injector.get<T>();
    }
    EventBus& bus() { return app->context().bus; }

    /// A path below the device's documents directory.
    QString documentsPath(const QString& relativePath) const { return device.info.documents.filePath(relativePath); }

    FailOnWarnings failOnWarnings;
    FakeDevice device;
    portal::Portal portal;
    AppSettings settings;
    std::unique_ptr<Dravlin> app;
};
