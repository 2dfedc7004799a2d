#include "support/Testing.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>

namespace {

using testing::HasSubstr;

/// The libraries that the dynamic linker loads with the file, before any of its code runs, by name.
QMap<QString, QString> librariesOf(const QString& file) {
    QProcess ldd;
    ldd.start("ldd", {file});
    EXPECT_TRUE(ldd.waitForFinished()) << file.toStdString();
    QMap<QString, QString> found;
    static const QRegularExpression library(R"(^\s*(\S+) => (\S+))", QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : library.globalMatch(QString::fromLocal8Bit(ldd.readAll())))
        found.insert(match.captured(1), match.captured(2));
    return found;
}

/// Waits for the program to end by itself, and gives what it printed.
std::string outputAtTheEnd(QProcess& program) {
    EXPECT_TRUE(waitUntil([&] { return program.state() == QProcess::NotRunning; }, 20s)) << "it went on";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return program.readAll().toStdString();
}

} // namespace

// The rest of the app comes after the splash's first frame, and a library that the program linked would hold that up.
TEST(LaunchTest, TheProgramLoadsNoLibraryBeforeItsWindowThatQtQuickDoesNot) {
    const QMap<QString, QString> program = librariesOf(DRAVLIN_PROGRAM);
    const QString quick = "libQt6Quick.so.6";
    ASSERT_TRUE(program.contains(quick)) << program.keys().join(' ').toStdString();
    const QMap<QString, QString> quickNeeds = librariesOf(program[quick]);
    QStringList more;
    for (const QString& name : program.keys()) {
        if (name != quick && !quickNeeds.contains(name))
            more << name;
    }
    EXPECT_THAT(more, IsEmpty());
}

TEST(LaunchTest, WithoutTheRestOfTheAppTheProgramSaysSoAndFails) {
    const QTemporaryDir folder;
    const QString alone = folder.filePath("dravlin");
    ASSERT_TRUE(QFile::copy(DRAVLIN_PROGRAM, alone));
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(alone, {});

    EXPECT_THAT(outputAtTheEnd(program), HasSubstr("The app cannot be loaded"));
    EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
}

TEST(LaunchTest, WithTheRestOfTheAppFromAnotherBuildTheProgramSaysSoAndFails) {
    const QTemporaryDir folder;
    const QDir programs(folder.filePath("bin"));
    const QString program = programs.filePath("dravlin");
    const QString module = programs.filePath(QFileInfo(DRAVLIN_PROGRAM).dir().relativeFilePath(DRAVLIN_MODULE));
    ASSERT_TRUE(programs.mkpath(QFileInfo(module).path()));
    ASSERT_TRUE(QFile::copy(DRAVLIN_PROGRAM, program));

    // The same module but for the build's id, as another build's would be.
    QFile original(DRAVLIN_MODULE);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    const QByteArray id = DRAVLIN_BUILD_ID;
    ASSERT_TRUE(bytes.contains(id));
    bytes.replace(id, QByteArray(id).replace(id[0], id[0] == '0' ? '1' : '0'));
    QFile other(module);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write(bytes) == bytes.size());
    other.close();

    QProcess launch;
    launch.setProcessChannelMode(QProcess::MergedChannels);
    launch.start(program, {});
    EXPECT_THAT(outputAtTheEnd(launch), HasSubstr("The app cannot be loaded: " + module.toStdString() +
                                                  " is of another build of the app than this program"));
    EXPECT_EQ(launch.exitCode(), EXIT_FAILURE);
}

// A logout or a service stop ends the app as Exit does, and it leaves no folder behind.
TEST(LaunchTest, ASignalToEndQuitsTheAppCleanly) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const QTemporaryDir temporary;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(DRAVLIN_PROGRAM, {});

        // The app makes its folder as it starts up.
        const QDir folder(temporary.path());
        ASSERT_TRUE(waitUntil([&] { return !folder.isEmpty() || program.state() == QProcess::NotRunning; }, 60s));
        ASSERT_EQ(program.state(), QProcess::Running) << program.readAll().toStdString();
        const QStringList made = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ASSERT_TRUE(made.size() == 1 && made[0].startsWith("Dravlin-")) << made.join(' ').toStdString();

        ::kill(static_cast<pid_t>(program.processId()), signal);
        const std::string output = outputAtTheEnd(program);
        EXPECT_EQ(program.exitCode(), EXIT_SUCCESS) << output;
        EXPECT_THAT(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), IsEmpty()) << output;
    }
}
