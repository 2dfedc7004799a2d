#include "support/Testing.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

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

    ASSERT_TRUE(waitUntil([&] { return program.state() == QProcess::NotRunning; }, 20s)) << "it went on without it";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(program.readAll().toStdString(), HasSubstr("The app cannot be loaded"));
}
