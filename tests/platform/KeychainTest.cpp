/*
 * Checks that a secret written through the store comes back from the system's keyring and leaves
 * no trace in files under the home folder. Two of the tests need a real keyring, so they start
 * this program again under a private session bus, and the variable named by PRIVATE_BUS tells the
 * inner run to go on to the test's body. The store answers through callbacks, which the fixture
 * turns into plain return values by waiting.
 */
#include "platform/ProtectedStore.h"
#include "support/FakeClock.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>

namespace {

constexpr char PRIVATE_BUS[] = "DRAVLIN_TEST_BUS";
// The length is given because the text holds a zero byte: 4 + 1 + 11 = 16. Without it the array
// would end after "open".
const QByteArray SECRET("open\0sesame-7391", 16);

struct KeychainTest : testing::Test {
    QByteArray read() {
        std::optional<QByteArray> value;
        store.read("rep", &context, [&](const QByteArray& found) { value = found; });
        EXPECT_TRUE(waitUntil([&] { return value.has_value(); }));
        // A read that is never answered yields a text of its own, so it cannot pass for the empty
        // answer.
        return value.value_or("no answer");
    }

    bool write(const QByteArray& value) {
        std::optional<bool> outcome;
        store.write("rep", value, &context, [&](bool written) { outcome = written; });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }

    static void expectNoFileHoldsTheSecret() {
        for (QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            EXPECT_FALSE(content.contains("sesame-7391") || content.contains(SECRET.toBase64()))
                << file.fileName().toStdString();
        }
    }

    /// Runs the current test again, in a process that has a session bus and an unlocked keyring of its own.
    static void rerunWithAKeyring() {
        // The daemon takes the password from its standard input; sh receives the program's path as
        // $0 and the test's name as $1.
        const QString script = QString(R"(printf test | gnome-keyring-daemon --unlock --components=secrets &&
                                          %1=$DBUS_SESSION_BUS_ADDRESS "$0" --gtest_filter="KeychainTest.$1")");
        QProcess session;
        session.setProcessChannelMode(QProcess::MergedChannels);
        session.start("dbus-run-session",
                      {"--", "sh", "-c", script.arg(PRIVATE_BUS), QCoreApplication::applicationFilePath(),
                       testing::UnitTest::GetInstance()->current_test_info()->name()});
        ASSERT_TRUE(session.waitForFinished(120'000));
        // The count matters: a filter that matches no test also passes, but reports 0 tests.
        EXPECT_THAT(session.readAll().toStdString(), testing::HasSubstr("[  PASSED  ] 1 test."));
    }

    FakeClock clock;
    KeychainStore store{clock};
    QObject context;
};

} // namespace

TEST_F(KeychainTest, KeepsASecretInTheSystemsKeyringAndNowhereElse) {
    if (!qEnvironmentVariableIsSet(PRIVATE_BUS)) {
        rerunWithAKeyring();
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv(PRIVATE_BUS));

    EXPECT_EQ(read(), "");
    EXPECT_TRUE(write(SECRET));
    EXPECT_EQ(read(), SECRET);
    expectNoFileHoldsTheSecret();

    // A write that is too slow is given up on once, and still cannot overtake the removal that follows it.
    QList<bool> outcomes;
    // The outcomes go into a list, so a callback that is called twice would show.
    store.write("rep", "late", &context, [&](bool written) { outcomes << written; });
    clock.advance(KeychainStore::TIME_LIMIT);
    store.remove("rep");
    EXPECT_EQ(read(), "");
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(KeychainTest, ALockedKeyringGivesNothingAndTakesNothing) {
    if (!qEnvironmentVariableIsSet(PRIVATE_BUS)) {
        rerunWithAKeyring();
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv(PRIVATE_BUS));
    // Something must be stored before the lock, or the empty read below would say nothing about
    // locking.
    ASSERT_TRUE(write("earlier"));
    ASSERT_EQ(QProcess::execute("dbus-send", {"--print-reply", "--dest=org.freedesktop.secrets",
                                              "/org/freedesktop/secrets", "org.freedesktop.Secret.Service.Lock",
                                              "array:objpath:/org/freedesktop/secrets/collection/login"}),
              0);

    // There is no display on which to ask for its password, which counts as a refusal.
    EXPECT_EQ(read(), "");
    EXPECT_FALSE(write(SECRET));
    expectNoFileHoldsTheSecret();
}

TEST_F(KeychainTest, KeepsNothingWhereThereIsNoKeyring) {
    EXPECT_FALSE(write(SECRET));
    EXPECT_EQ(read(), "");
    expectNoFileHoldsTheSecret();
}
