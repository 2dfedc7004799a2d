/*
 * Starts the test binary again for the current test alone, and joins the two processes by
 * environment variables and pipes. The parent reads prefixed lines through nextReport and answers
 * through tell; the child sends them with report, and ask blocks until an answer line comes.
 * Whatever else the child prints gathers in _printed. The child has to move in before its app
 * starts, since HOME and the documents folder are swapped there.
 */
#include "stress/ChildApp.h"

#include "support/FakeDevice.h"
#include "support/Testing.h"
#include "utils/AppSettings.h"

#include <QCoreApplication>

#include <csignal>
#include <iostream>

namespace {

constexpr char FOLDER[] = "DRAVLIN_CHILD_FOLDER";
constexpr char PORTAL[] = "DRAVLIN_CHILD_PORTAL";
constexpr char REPORT[] = "report: ";

} // namespace

ChildApp::ChildApp(const QString& folder, const QString& portalUrl) {
    for (const QString& path : {documentsIn(folder), folder + "/home", folder + "/temp"})
        EXPECT_TRUE(QDir().mkpath(path));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(FOLDER, folder);
    environment.insert(PORTAL, portalUrl);
    environment.insert("TMPDIR", folder + "/temp");
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::MergedChannels);

    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // The filter names this one test, so the child runs the same body; the folder variable in its
    // environment tells it which side it is on.
    _process.start(QCoreApplication::applicationFilePath(),
                   {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
}

std::optional<QString> ChildApp::nextReport() {
    while (true) {
        if (!waitUntil([this] { return _process.canReadLine() || _process.state() == QProcess::NotRunning; }, 2min))
            throw std::runtime_error("The child hangs, after printing:\n" + _printed.toStdString());
        // Lines that were still buffered when the child ended are read first; what remains here is
        // output without a newline.
        if (!_process.canReadLine()) {
            _printed += _process.readAll();
            return std::nullopt;
        }
        const QByteArray line = _process.readLine();
        if (line.startsWith(REPORT))
            return QString::fromUtf8(line.mid(qstrlen(REPORT)).chopped(1));
        _printed += line;
    }
}

void ChildApp::tell(const QString& line) {
    if (_process.state() != QProcess::NotRunning)
        _process.write(line.toUtf8() + '\n');
}

bool ChildApp::wasKilled() const {
    // After a crash Qt gives the signal's number as the exit code on Unix, so a segmentation fault
    // does not count as a kill.
    return _process.exitStatus() == QProcess::CrashExit && _process.exitCode() == SIGKILL;
}

bool ChildApp::hasPassed() const {
    return _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0;
}

bool ChildApp::isThisProcess() {
    return qEnvironmentVariableIsSet(FOLDER);
}

void ChildApp::moveIn(FakeDevice& device, AppSettings& settings) {
    const QString folder = qEnvironmentVariable(FOLDER);
    settings.portalUrl = qEnvironmentVariable(PORTAL);
    // The sandbox's own home would be gone before the parent could look into it.
    qputenv("HOME", (folder + "/home").toLocal8Bit());

    QTemporaryDir& documents = device.info.documents;
    documents.setAutoRemove(false);
    // rmdir takes only an empty folder, so this must come before the app writes there.
    ASSERT_TRUE(QDir().rmdir(documents.path()) && QFile::link(documentsIn(folder), documents.path()));
}

void ChildApp::report(const QString& line) {
    // In one write, so that a kill cannot leave half of it.
    std::cout << REPORT + line.toStdString() + '\n' << std::flush;
}

QString ChildApp::ask(const QString& line) {
    report(line);
    std::string answer;
    if (!std::getline(std::cin, answer))
        throw std::runtime_error("The parent has gone");
    return QString::fromStdString(answer);
}
