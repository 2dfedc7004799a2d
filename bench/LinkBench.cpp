/*
 * Measures the app against curl over a slowed https connection, once for uploading photos and once
 * for signing in and reading visits. The fixture puts the link between both of them and the
 * portal, and teaches both to accept the certificate. The app's side is sampled first in each
 * round, because curl repeats what the app has just sent.
 */
#include "bench/Link.h"
#include "bench/PortalBench.h"
#include "support/LoopbackCertificate.h"
#include "utils/SaveImageUtil.h"

#include <QTemporaryFile>

namespace {

/// The portal speaks https with a certificate that only the app and curl here trust, and both reach it through a link
/// like a rep's.
class LinkBench : public PortalBench {
protected:
    LinkBench() {
        const LoopbackCertificate certificate = LoopbackCertificate::make();
        require(certificate.error.isEmpty(), "make a certificate: " + certificate.error);
        // The order matters: the portal needs its certificate before it starts, and the link needs
        // the port that the portal has once it runs.
        portal.useTls(certificate.serving());
        require(portal.start(), "start the portal");
        _link = std::make_unique<Link>(QUrl(portal.baseUrl()).port());
        require(_link->port() != 0, "open the link");
        settings.portalUrl = QString("https://127.0.0.1:%1/").arg(_link->port());

        QSslConfiguration::setDefaultConfiguration(certificate.trusting());
        require(_certificateFile.open() && _certificateFile.write(certificate.pem) == certificate.pem.size() &&
                    _certificateFile.flush(),
                "write the certificate");
        curlOptions << "--cacert" << _certificateFile.fileName();
    }

    ~LinkBench() override { QSslConfiguration::setDefaultConfiguration(_systemConfiguration); }

private:
    // Initialised before the constructor's body runs, so it holds the configuration from before
    // the change, and the destructor can put it back for later tests.
    const QSslConfiguration _systemConfiguration = QSslConfiguration::defaultConfiguration();
    std::unique_ptr<Link> _link;
    QTemporaryFile _certificateFile;
};

} // namespace

TEST_F(LinkBench, Upload) {
    startWithOne({});
    const QByteArray photo = SaveImageUtil::createPhoto(cameraPicture({1024, 768}), SaveImageUtil::OPIMIZED_SIZE,
                                                        device.clock, "Maple Grove");
    const auto takeAndUpload = [&] {
        takePhotos(photo);
        return uploadWithApp();
    };
    report(QString("Upload 50 stamped photos of %1 KB over the link / curl").arg(photo.size() / 1024),
           compare(5, takeAndUpload, [this] { return uploadWithCurl(); }), 1.2);
}

TEST_F(LinkBench, SignInAndOpenVisits) {
    QList<portal::Request> sent;
    const auto withApp = [&] {
        stopApp();
        portal.removeVisits();
        QStringList names;
        for (int i = 0; i < 3; ++i)
            names << portal.addVisit().name;
        startApp();
        // Cleared after the start, so that `sent` holds just the requests of the timed part, which
        // curl then replays.
        portal.clearRequests();
        const double time = millisecondsOf([&] {
            signIn();
            loadList();
            for (const QString& name : std::as_const(names))
                selectVisit(name);
        });
        sent = portal.requests();
        return time;
    };
    report("Sign in, list and open 3 visits over the link / curl",
           compare(9, withApp, [&] { return replayWithCurl(sent); }), 1.2);
}
