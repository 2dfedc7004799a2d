#include "support/Testing.h"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

/// The stand-in portal's program, started as `./dev run` and the smoke test start it.
class StandInProgram : public testing::Test {
protected:
    /// Everything it printed before it ended by itself, or nothing when it was still running after a while.
    std::optional<QString> outputOfRunWith(const QStringList& arguments) {
        _program.setProcessChannelMode(QProcess::MergedChannels);
        _program.start(DRAVLIN_PORTAL_PROGRAM, arguments);
        if (!waitUntil([this] { return _program.state() == QProcess::NotRunning; }, 10s))
            return std::nullopt;
        return QString::fromUtf8(_program.readAll());
    }

    QProcess _program;
};

TEST_F(StandInProgram, StopsWithOneLineThatTellsHowToFreeAPortThatAnotherProgramHolds) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    const QString port = QString::number(other.serverPort());

    const std::optional<QString> output = outputOfRunWith({"--port", port});

    ASSERT_TRUE(output) << "it went on running beside the other program";
    EXPECT_EQ(_program.exitCode(), EXIT_FAILURE);
    const QStringList lines = output->split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << output->toStdString();
    EXPECT_THAT(lines[0].toStdString(),
                testing::AllOf(testing::HasSubstr("port " + port.toStdString()), testing::HasSubstr("another program"),
                               // Without sudo, ss names no process for a port of another user or a system service.
                               testing::HasSubstr("sudo ss -ltnp 'sport = " + port.toStdString() + "'")));
}

TEST_F(StandInProgram, AnnouncesItsAddressOnceItListens) {
    _program.start(DRAVLIN_PORTAL_PROGRAM, {"--port", "0"});
    ASSERT_TRUE(waitUntil([this] { return _program.canReadLine() || _program.state() == QProcess::NotRunning; }));
    const QString banner = QString::fromUtf8(_program.readLine().trimmed());
    ASSERT_TRUE(banner.startsWith("Stand-in portal at http://127.0.0.1:")) << banner.toStdString();

    const QUrl address(banner.section(' ', -1));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, address.port());
    EXPECT_TRUE(client.waitForConnected(5000));
    _program.terminate();
    EXPECT_TRUE(_program.waitForFinished(5000));
}

} // namespace
