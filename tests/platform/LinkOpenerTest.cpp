/*
 * Runs the link opener against a shell script that stands in for the desktop's own, and reads back
 * what the script recorded and which toasts were asked for. Starting the script is what makes
 * open() return true; its exit code arrives later and can only surface as a toast.
 */
#include "platform/LinkOpener.h"

#include "platform/Dialogs.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

/// A desktop opener that records each link and fails for those that hold "nothing", as xdg-open does when no browser is
/// installed: after the app has been told that it started.
QString writeOpener(const QTemporaryDir& folder) {
    const QString path = folder.filePath("opener");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The link is appended before the exit code is chosen, so a link that fails is recorded too.
    script.write("#!/bin/sh\n"
                 "echo \"$1\" >>\"$(dirname \"$0\")/opened\"\n"
                 "case \"$1\" in *nothing*) exit 3 ;; esac\n");
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return path;
}

QStringList linesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString(file.readAll()).split('\n', Qt::SkipEmptyParts) : QStringList();
}

} // namespace

TEST(LinkOpenerTest, ALinkThatTheDesktopFailsToOpenIsToldOfAfterItStarted) {
    const QTemporaryDir folder;
    Dialogs dialogs;
    QStringList toasts;
    QObject::connect(&dialogs, &Dialogs::toastRequested, [&](const QString& text, int) { toasts << text; });
    SystemLinkOpener links(dialogs, writeOpener(folder));

    // The %26 must stay encoded, or the value of mail would end there, while the bare space
    // becomes %20.
    EXPECT_TRUE(links.open(QUrl("https://portal.example.com/forgot?mail=a%26b &c=%C3%A9")));
    EXPECT_TRUE(links.open(QUrl("https://nothing.example.com/")));
    ASSERT_TRUE(waitUntil([&] { return !toasts.isEmpty(); }));
    // The toast for one link may come before the other is recorded, so both are waited for and
    // their order is left open.
    ASSERT_TRUE(waitUntil([&] { return linesOf(folder.filePath("opened")).size() == 2; }));

    EXPECT_THAT(toasts, ElementsAre(QString(LinkOpener::NO_APP)));
    EXPECT_THAT(linesOf(folder.filePath("opened")),
                testing::UnorderedElementsAre("https://portal.example.com/forgot?mail=a%26b%20&c=%C3%A9",
                                              "https://nothing.example.com/"));
}
