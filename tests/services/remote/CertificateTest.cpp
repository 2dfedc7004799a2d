#include "services/remote/PortalTransport.h"
#include "support/FakeClock.h"
#include "support/LoopbackCertificate.h"
#include "support/Testing.h"
#include "vos/RequestObject.h"

#include <QSslServer>

namespace {

/// A server on the loopback interface that answers "0" over TLS, with a certificate that nobody has vouched for.
class Certificate : public testing::Test {
protected:
    void SetUp() override {
        _certificate = LoopbackCertificate::make();
        ASSERT_EQ(_certificate.error, "");
        _server.setSslConfiguration(_certificate.serving(_systemConfiguration));
        QObject::connect(&_server, &QSslServer::pendingConnectionAvailable, &_server,
                         [this] { _serve(_server.nextPendingConnection()); });
        ASSERT_TRUE(_server.listen(QHostAddress::LocalHost));
    }

    void TearDown() override { QSslConfiguration::setDefaultConfiguration(_systemConfiguration); }

    void trustTheServer() { QSslConfiguration::setDefaultConfiguration(_certificate.trusting(_systemConfiguration)); }

    PortalReply sendPassword() {
        RequestObject fields;
        fields.set("user_pass", "secret");
        std::optional<PortalReply> reply;
        PortalTransport transport(_clock, QString("https://127.0.0.1:%1/").arg(_server.serverPort()));
        transport.post(fields, [&](const PortalReply& result) { reply = result; });
        EXPECT_TRUE(waitUntil([&] { return reply.has_value(); }));
        return reply.value_or(PortalReply());
    }

    QByteArray received;

private:
    void _serve(QTcpSocket* socket) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            received += socket->readAll();
            if (received.endsWith("user_pass=secret"))
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n0");
        });
    }

    FailOnWarnings _failOnWarnings;
    FakeClock _clock;
    const QSslConfiguration _systemConfiguration = QSslConfiguration::defaultConfiguration();
    LoopbackCertificate _certificate;
    QSslServer _server;
};

TEST_F(Certificate, NothingGoesToAServerThatIsNotTrusted) {
    EXPECT_THAT(sendPassword().failure.value_or("").toStdString(),
                testing::StartsWith("A secure connection to the portal could not be made."));
    EXPECT_EQ(received, "");

    // The certificate was the only obstacle.
    trustTheServer();
    const PortalReply reply = sendPassword();
    EXPECT_EQ(reply.failure, std::nullopt);
    EXPECT_EQ(reply.body, "0");
}

} // namespace
