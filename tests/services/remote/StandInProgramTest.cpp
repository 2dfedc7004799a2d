#include "portal/PortHolder.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <filesystem>

namespace {

/// The stand-in portal's program, started as `./dev run` and the smoke test start it.
class StandInProgram : public testing::Test {
protected:
    /// Everything it printed before it ended by itself, or nothing when it was still running after a while.
    std::optional<QString> outputOfRunWith(const QStringList& arguments) {
        // Puts error output and normal output into one stream, so the count of lines in the test
        // covers both.
        _program.setProcessChannelMode(QProcess::MergedChannels);
        _program.start(DRAVLIN_PORTAL_PROGRAM, arguments);
        // A program that could not be started also ends as NotRunning; it then gives an empty text
        // and not nullopt.
        if (!waitUntil([this] { return _program.state() == QProcess::NotRunning; }, 10s))
            return std::nullopt;
        return QString::fromUtf8(_program.readAll());
    }

    // Its destructor kills a process that is still running, so a failed assertion leaves no portal
    // behind.
    QProcess _program;
};

TEST_F(StandInProgram, StopsWithOneLineThatNamesTheProgramThatHoldsItsPort) {
    QTcpServer other;
    // Without a port number the system picks a free one, and this test process becomes the holder
    // that the message must name.
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    const QString port = QString::number(other.serverPort());
    QFile comm("/proc/self/comm");
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    // The kernel's own name for this process, which it cuts to 15 characters; the program's file
    // name could be longer.
    const std::string self = comm.readAll().trimmed().toStdString();

    const std::optional<QString> output = outputOfRunWith({"--port", port});

    ASSERT_TRUE(output) << "it went on running beside the other program";
    EXPECT_EQ(_program.exitCode(), EXIT_FAILURE);
    const QStringList lines = output->split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << output->toStdString();
    EXPECT_THAT(
        lines[0].toStdString(),
        testing::AllOf(testing::HasSubstr("port " + port.toStdString() + " of 127.0.0.1"),
                       testing::HasSubstr(self + " (PID " + std::to_string(QCoreApplication::applicationPid()) + ")")));
}

/// A process folder of a few lines, as the kernel writes it on a little-endian machine, where 8765 is 223D.
TEST(HeldPort, NamesWhatTheProcessFolderShowsOfTheHolder) {
    const QByteArray heading = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
                               "timeout inode\n";
    // The state 0A is a listening socket and 01 an established connection. The inode is 777 in
    // each line, which the descriptor's link must match.
    const auto line = [](const QByteArray& local, const char* state, const char* uid) {
        return QByteArray("   0: ") + local + " 00000000:0000 " + state + " 00000000:00000000 00:00000000 00000000 " +
               uid + " 0 777 1 0000000000000000 100 0 0 10 0\n";
    };
    const char* noOne = "00000000000000000000000000000000";
    const struct {
        const char* held;
        QByteArray tcp, tcp6;
        bool linked;
        const char* message;
    } cases[] = {
        {"127.0.0.1", line("0100007F:223D", "0A", "1000"), {}, true, "holder (PID 4242) holds port 8765 of 127.0.0.1;"},
        {"any address", line("00000000:223D", "0A", "1000"), {}, true, "holder (PID 4242) holds port 8765"},
        {"any IPv6 address", {}, line(QByteArray(noOne).append(":223D"), "0A", "1000"), true, "holder (PID 4242)"},
        {"127.0.0.1 mapped to IPv6",
         {},
         line("0000000000000000FFFF00000100007F:223D", "0A", "1000"),
         true,
         "holder (PID 4242)"},
        {"by another user",
         line("0100007F:223D", "0A", "0"),
         {},
         false,
         "a program of the user root holds port 8765 of 127.0.0.1; stop it (`sudo find /proc/[0-9]*/fd -lname "
         "'socket:\\[777\\]' 2>/dev/null` gives its PID)"},
        // Neither a connection from that port nor a listener on another address stands in the way.
        {"elsewhere",
         line("0100007F:223D", "01", "1000") + line("0200007F:223D", "0A", "1000") +
             line("0100007F:223E", "0A", "1000"),
         {},
         true,
         "another program holds port 8765 of 127.0.0.1; stop it and try again"},
    };
    for (const auto& held : cases) {
        SCOPED_TRACE(held.held);
        // A fresh folder for each case, so that no table or link is left over from the one before.
        const QTemporaryDir proc;
        const QDir folder(proc.path());
        ASSERT_TRUE(folder.mkpath("net") && folder.mkpath("4242/fd"));
        for (const auto& [name, content] :
             {std::pair{"net/tcp", heading + held.tcp}, std::pair{"net/tcp6", heading + held.tcp6},
              std::pair{"4242/comm", QByteArray("holder\n")}}) {
            QFile file(folder.filePath(name));
            // The file closes at the end of each pass, which writes its content out before
            // heldPortMessage reads it.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        // With 778 the process is still there but holds some other socket, so the message can name
        // only the user from the table.
        const std::string target = held.linked ? "socket:[777]" : "socket:[778]";
        // The target is no existing file, and a symbolic link does not need one; the kernel shows
        // sockets in the same way.
        std::filesystem::create_symlink(target, folder.filePath("4242/fd/3").toStdString());

        EXPECT_THAT(portal::heldPortMessage(8765, proc.path()).toStdString(), testing::HasSubstr(held.message));
    }
}

/// Where the holder's descriptors are out of sight, the message gives a command for root; run here, it finds this one.
TEST(HeldPort, AdvisesACommandThatFindsAHolderOutOfSight) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    // The kernel's tables as they are, and no process to be seen.
    const QTemporaryDir proc;
    // Only the tables are copied, so the inode of the held port is found but no process that owns
    // it.
    ASSERT_TRUE(QDir(proc.path()).mkpath("net"));
    for (const QString table : {"net/tcp", "net/tcp6"}) {
        QFile kernel("/proc/" + table);
        QFile copy(proc.filePath(table));
        ASSERT_TRUE(kernel.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly));
        copy.write(kernel.readAll());
    }

    const QString message = portal::heldPortMessage(other.serverPort(), proc.path());

    // The text between the first two backticks, which is the command without the sentence around
    // it.
    const QString command = message.section('`', 1, 1);
    ASSERT_TRUE(command.startsWith("sudo ")) << message.toStdString();
    QProcess shell;
    // Runs without sudo, because a process may look at the descriptors of its own user, and the
    // holder is this test.
    shell.start("sh", {"-c", command.mid(QString("sudo ").size())});
    ASSERT_TRUE(shell.waitForFinished(30000));
    // Only the output counts: find also reports failure when it may not look into other users'
    // folders.
    EXPECT_THAT(shell.readAllStandardOutput().toStdString(),
                testing::HasSubstr("/proc/" + std::to_string(QCoreApplication::applicationPid()) + "/fd/"));
}

TEST_F(StandInProgram, AnnouncesItsAddressOnceItListens) {
    // Port 0 lets the system choose, so the banner is the only place where the test can learn the
    // port.
    _program.start(DRAVLIN_PORTAL_PROGRAM, {"--port", "0"});
    // Also stops waiting when the program ends, so that an early exit shows up as a wrong banner
    // and not as a long wait.
    ASSERT_TRUE(waitUntil([this] { return _program.canReadLine() || _program.state() == QProcess::NotRunning; }));
    const QString banner = QString::fromUtf8(_program.readLine().trimmed());
    ASSERT_TRUE(banner.startsWith("Stand-in portal at http://127.0.0.1:")) << banner.toStdString();

    // The address is the last word of the banner, and connecting to it shows that the portal
    // listens by the time it prints the line.
    const QUrl address(banner.section(' ', -1));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, address.port());
    EXPECT_TRUE(client.waitForConnected(5000));
    _program.terminate();
    EXPECT_TRUE(_program.waitForFinished(5000));
}

} // namespace
