#include "models/ErrorModel.h"
#include "models/UserModel.h"
#include "services/local/ErrorsDatabase.h"
#include "services/remote/ServiceTest.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>

#include <quazip/quazipfile.h>

namespace {

using Entry = std::pair<QString, QByteArray>;

QList<Entry> unzip(QByteArray archive) {
    QBuffer buffer(&archive);
    QuaZip zip(&buffer);
    EXPECT_TRUE(zip.open(QuaZip::mdUnzip));
    QList<Entry> entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        entries.emplaceBack(zip.getCurrentFileName(), file.readAll());
    }
    return entries;
}

class ErrorReporting : public ServiceTest {
protected:
    ErrorModel& model() { return get<ErrorModel>(); }
    qsizetype rowCount() { return get<ErrorsDatabase>().selectAll().size(); }

    void store(const QString& level, const QString& screenshot = {}) {
        ErrorTO row{.errorType = level, .filePath = screenshot, .errorMessage = "Café \"closed\""};
        EXPECT_TRUE(get<ErrorsDatabase>().create(row));
    }
};

TEST_F(ErrorReporting, NothingGoesWithoutAnActualError) {
    store("view");
    model().submitErrors();
    EXPECT_FALSE(model().loading());
    EXPECT_FALSE(QFile::exists(documentsPath("log.txt")));
}

TEST_F(ErrorReporting, ListsEveryRowWithTheScreenshotsOfTheErrorsAndThenForgetsThem) {
    get<UserModel>().setSelectedUser(std::make_shared<UserVO>(user));
    store("event", makeFile("dravlin/errors/step.jpg"));
    store("error", makeFile("dravlin/errors/full.jpg", "one"));
    makeFile("dravlin/errors/relative.jpg", "two");
    store("fatal", "dravlin/errors/relative.jpg");
    store("error", "dravlin/errors/missing.jpg");
    store("sqlError");

    resultOf([&] {
        model().submitErrors();
        model().submitErrors();
    });

    ASSERT_EQ(portal.requests().size(), 1);
    const portal::Request request = portal.last("set_error");
    EXPECT_EQ(request.fileName, "error.zip");
    EXPECT_EQ(request.value("email_address"), user.email);
    EXPECT_EQ(request.value("os_version"), "Android 14");
    EXPECT_EQ(request.value("app_version"), "1.0.0");

    const QList<Entry> entries = unzip(request.fileBytes);
    ASSERT_THAT(entries, ElementsAre(Entry("full.jpg", "one"), Entry("relative.jpg", "two"), testing::Key("log.txt")));
    const QJsonArray log = QJsonDocument::fromJson(entries.last().second).array();
    EXPECT_EQ(log.size(), 5);
    EXPECT_EQ(log[0]["errorMessage"].toString(), "Café \"closed\"");
    EXPECT_EQ(log[4]["id"].toInt(), 5);

    EXPECT_FALSE(model().loading());
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(QDir(documentsPath("dravlin/errors")).isEmpty());
}

TEST_F(ErrorReporting, WhatWasNotAcceptedStaysForTheNextReport) {
    const QString screenshot = makeFile("dravlin/errors/a.jpg");
    store("error", screenshot);

    // A folder is in the archive's way.
    ASSERT_TRUE(QDir().mkpath(documentsPath("error.zip")));
    model().submitErrors();
    EXPECT_FALSE(model().loading());
    ASSERT_TRUE(QDir().rmdir(documentsPath("error.zip")));

    for (const char* reply : {"error=1~error_message=No", "error=0~error_id_no="}) {
        portal.reply("set_error", reply);
        resultOf([&] { model().submitErrors(); });
        EXPECT_EQ(rowCount(), 1);
        EXPECT_TRUE(QFile::exists(screenshot));
    }

    resultOf([&] { model().submitErrors(); });
    EXPECT_EQ(rowCount(), 0);
}

} // namespace
