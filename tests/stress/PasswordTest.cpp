// The app runs in a child, so that all that it and its web engine print, and what they write as they end, can be read.

#include "stress/ChildApp.h"
#include "stress/Evidence.h"
#include "stress/VisitOnScreens.h"
#include "support/WebSteps.h"
#include "utils/FileUtil.h"

#include <QRegularExpression>

namespace {

/// Undoes what an address, a form or a wide encoding does to ASCII, also where one was put inside another.
QByteArrayList readingsOf(QByteArray bytes) {
    // ASCII text in UTF-16 has a zero byte beside each character, so dropping the zeros leaves it
    // readable as plain text. The replacement works in place, so the readings below start from the
    // stripped bytes as well.
    QByteArrayList readings{bytes.replace('\0', "")};
    for (int depth = 0; depth < 2; ++depth) {
        // The plus signs go before the decoding, since afterwards a decoded "%2B" would be taken
        // for a space: "a+b%2Bc" reads as "a b+c". Only the reading that leaves plus signs alone
        // is carried into the second pass, which turns "%2520" by way of "%20" into a space.
        readings << QByteArray::fromPercentEncoding(QByteArray(bytes).replace('+', ' '));
        bytes = QByteArray::fromPercentEncoding(bytes);
        readings << bytes;
    }
    return readings;
}

/// Its longest run of ASCII is the same in every character set and survives the escaping of the rest.
QByteArrayList tracesOf(const QString& password) {
    const QByteArray whole = password.toUtf8();
    QByteArray run;
    // The split is at each character outside the range from space to tilde. "abcé12" gives "abc"
    // and "12", of which "abc" is kept; of two equally long runs the first wins.
    for (const QString& each : password.split(QRegularExpression("[^ -~]")))
        run = each.size() > run.size() ? each.toLatin1() : run;

    QByteArrayList traces{run, QString(run).toHtmlEscaped().toLatin1(), run.toHex(), run.toHex().toUpper()};
    // Base64 encodes three bytes at a time, so the same text looks different depending on where in
    // a group it starts. One of the three offsets falls on a group boundary, and cutting to whole
    // groups keeps out padding and characters shared with neighbouring bytes. Ten bytes give
    // traces of 9, 9 and 6 bytes. The password needs at least five bytes, or a trace comes out
    // empty and matches everything.
    for (int offset = 0; offset < 3; ++offset)
        traces << whole.mid(offset, (whole.size() - offset) / 3 * 3).toBase64();
    return traces;
}

bool holds(const QByteArray& bytes, const QString& password) {
    const QByteArrayList traces = tracesOf(password);
    return std::ranges::any_of(readingsOf(bytes), [&](const QByteArray& reading) {
        return std::ranges::any_of(traces, [&](const QByteArray& trace) { return reading.contains(trace); });
    });
}

class PasswordTest : public VisitOnScreens {
protected:
    void playTheApp() {
        // Brings back Qt's default message handler, so that the app's messages are printed instead
        // of going to a handler installed earlier.
        qInstallMessageHandler(nullptr);
        ChildApp::moveIn(device, settings);
        launch();
        // Only the address is spoilt. The refused login thus carries the real password, the one
        // that is searched for.
        portal::Rep mistyped = rep;
        mistyped.email.prepend("x");
        entry.submitLogin(mistyped.email, mistyped.password, true);
        item("errorLabel");
        entry.signIn(rep, true);

        readPages();
        workTheVisit();
        // The upload deletes the visit, and with it whatever it might hold.
        ChildApp::ask("worked");
        summary.complete();
        // The parent has set the submission of the questions to fail with HTTP 500, which is why a
        // retry belongs to the script.
        tapText("Retry");
        signoff.finishUpload();
        list.waitUntilIdle();
    }

    void readPages() {
        entry.openFromMenu("Profile");
        EXPECT_TRUE(pageText(item("viewport")).contains(rep.lastName));
        tap("homeButton");

        entry.openFromMenu("Contacts");
        // The parent has the portal cut the contacts page off, so the page is loaded again before
        // its text is read.
        tap("reloadButton");
        pageText(item("viewport"));
        tap("homeButton");
    }

    void workTheVisit() {
        entry.openFromMenu("Schedules");
        list.waitUntilIdle();
        list.tapVisit(listedVisit("second-rep"));
        summary.openStep("Planograms");
        planogram.openPlanogram("Crunchwell Endcap");
        planogram.openQuestions();
        planogram.answer("Yes");
        planogram.end();
        signoff.signOff("Dana Ruiz", 5);
        summary.open();
        summary.openStep("Payroll");
        payroll.allocate(rep.firstName, 5);
        payroll.acceptAndConfirm();
        waitForView("SummaryView");
    }

    void expectNoFileHoldsIt(const QString& folder) {
        const QStringList paths = filesBelow(folder);
        // Guards against a search that finds nothing because it looked in the wrong place:
        // database and log files must be among the paths.
        EXPECT_THAT(paths.filter("dravlin.db") + paths.filter(Config::LOGS_FOLDER), testing::SizeIs(testing::Gt(1)));
        // The path is searched together with the content, so a password in a file name counts too.
        for (const QString& path : paths)
            EXPECT_FALSE(holds(path.toUtf8() + FileUtil::readFile(path).value_or(""), rep.password))
                << qPrintable(path);
    }

    // Parent and child each build this fixture, so secondRep has to give both the same password
    // for the parent's search to mean anything.
    const portal::Rep rep = portal.secondRep();
};

} // namespace

TEST_F(PasswordTest, TheSearchSeesThroughTheLikelyEncodings) {
    const QByteArray bytes = rep.password.toUtf8();
    const QByteArray wide(reinterpret_cast<const char*>(rep.password.utf16()), rep.password.size() * 2);
    const QByteArray inAddress = bytes.toPercentEncoding();
    // The doubly encoded address needs both decoding passes. The "p:" moves the password two bytes
    // into its Base64 group, so that only the trace from offset 1 lines up.
    for (const QByteArray& encoded :
         {bytes, rep.password.toLatin1(), wide, inAddress, inAddress.toLower(), inAddress.toPercentEncoding(),
          QByteArray(inAddress).replace("%20", "+"), rep.password.toHtmlEscaped().toUtf8(), bytes.toHex(),
          QByteArray("p:" + bytes).toBase64()})
        EXPECT_TRUE(holds("before " + encoded + " after", rep.password)) << encoded.toStdString();
}

TEST_F(PasswordTest, AfterAWholeVisitNoFileAndNothingPrintedHoldsIt) {
    // The child runs this same test body and must leave it here, before it would start a child of
    // its own.
    if (ChildApp::isThisProcess())
        return playTheApp();

    // Failures are where an address or a request is most likely to be written down.
    portal.fail(Config::HTML_CONTACTS, portal::Fault::CutOff);
    portal.fail(Config::ACTION_SUBMIT_QUESTIONS_WORKORDER, portal::Fault::Http500);

    const QTemporaryDir folder;
    ChildApp child(folder.path(), portal.baseUrl());
    // The child waits at each report until it is told to go on, so the files are searched while
    // the visit is still on the device.
    while (child.nextReport()) {
        expectNoFileHoldsIt(folder.path());
        child.tell("go on");
    }
    ASSERT_TRUE(child.hasPassed()) << child.printed().toStdString();

    ASSERT_TRUE(portal.visit("second-rep").finished);
    // Shows that the password really was in use and reached the portal, without which finding no
    // trace of it would prove little.
    EXPECT_THAT(portal.last(Config::HTML_PROFILE).fields().values(), testing::Contains(rep.password));
    expectNoFileHoldsIt(folder.path());
    EXPECT_FALSE(holds(child.printed(), rep.password)) << child.printed().toStdString();
}
