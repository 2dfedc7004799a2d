/*
 * Builds the surroundings of a test and takes them down again. The portal starts first, because
 * its address goes into the settings from which every app is made. The app goes before the TLS
 * default is put back.
 */
#include "support/AppTest.h"

#include "app/BuildSettings.h"
#include "support/LoopbackCertificate.h"

AppTest::AppTest() : settings(buildSettings()) {
    EXPECT_TRUE(portal.start());
    portal.setToday(device.clock.now().date());
    settings.version = "1.0.0";
    settings.portalUrl = portal.baseUrl();
}

AppTest::~AppTest() {
    stopApp();
    if (_systemTls)
        QSslConfiguration::setDefaultConfiguration(*_systemTls);
}

bool AppTest::speakTls() {
    const LoopbackCertificate certificate = LoopbackCertificate::make();
    EXPECT_EQ(certificate.error, "");
    if (!certificate.error.isEmpty())
        return false;
    // Kept from the first call only, since by a second one the default is already the test's own.
    if (!_systemTls)
        _systemTls = QSslConfiguration::defaultConfiguration();
    portal.useTls(certificate.serving(*_systemTls));
    QSslConfiguration::setDefaultConfiguration(certificate.trusting(*_systemTls));
    const bool started = portal.start();
    settings.portalUrl = portal.baseUrl();
    return started;
}

void AppTest::createApp() {
    // The old app must be gone before the new one is constructed on the same device; assigning
    // alone would destroy it afterwards.
    stopApp();
    app = std::make_unique<Dravlin>(settings);
    device.mapInto(app->context().injector);
}

void AppTest::startApp() {
    createApp();
    app->context().startup();
}
