/*
 * Pins down how photo files are named: a free number, the place, the marks, and after an upload
 * the confirmation. Names are built, written to a temporary folder or parsed back, since the name
 * itself carries the photo's state.
 */
#include "utils/PhotoFileName.h"

#include "support/Testing.h"
#include "utils/FileUtil.h"

#include <QTemporaryDir>

namespace {

TEST(PhotoFileName, TakesTheLowestNumberThatNoFileOfTheFolderUses) {
    const QTemporaryDir folder;
    const auto save = [&](const PhotoFileName& name) {
        const QString path = name.firstFreePath(folder.path());
        EXPECT_TRUE(FileUtil::writeFile(path, "picture"));
        return QDir(folder.path()).relativeFilePath(path);
    };
    EXPECT_EQ(save({40.5, -75.25}), "0_40.5_-75.25.jpg");
    EXPECT_EQ(save({40.5, -75.25}), "1_40.5_-75.25.jpg");
    // Whatever its place, its marks or its state, a file keeps its number to itself.
    EXPECT_EQ(save({.questionId = 0}), "2_NaN_NaN_questionId=0.jpg");
    // An uploaded photo, a discarded one and a signature block 3, 4 and 5, so the next name starts
    // with 6.
    for (const char* taken : {"3_NaN_NaN_Uploaded_A1.jpg", "4_1_1.jpg.discarded", "5_NaN_NaN_signature_Uploaded.jpg"})
        ASSERT_TRUE(FileUtil::writeFile(folder.filePath(taken), "picture"));
    EXPECT_EQ(save({}), "6_NaN_NaN.jpg");
    // With 0 free again, the next photo takes it, although 1 to 6 are still in use.
    ASSERT_TRUE(QFile::remove(folder.filePath("0_40.5_-75.25.jpg")));
    EXPECT_EQ(save({1, 2, true, true, true, 17}), "0_1_2_signature_scanForm_confirmForm_questionId=17.jpg");
}

// The confirmation loses slashes, dots, underscores and letters such as é, and is cut to 40
// characters. If nothing is left, as with "../", the name ends in plain "_Uploaded".
TEST(PhotoFileName, AnUploadedNameKeepsItsMarksAndTakesOnlySafeText) {
    const QStringList cases[]{
        {"0_40.5_-75.25.jpg", "A1\r\n", "0_40.5_-75.25_Uploaded_A1.jpg"},
        {"2_NaN_NaN_signature_questionId=17.jpg", "A-1", "2_NaN_NaN_signature_questionId=17_Uploaded_A-1.jpg"},
        {"0_1_1.jpg", "/../..\\x_é.exe", "0_1_1_Uploaded_xexe.jpg"},
        {"0_1_1.jpg", "../", "0_1_1_Uploaded.jpg"},
        {"0_1_1.jpg", QString(5000, '7'), "0_1_1_Uploaded_" + QString(40, '7') + ".jpg"},
        {"stray.jpg", "A1", "stray___Uploaded_A1.jpg"},
    };
    for (const QStringList& row : cases) {
        const QString path = PhotoFileName::uploadedPath("/photos/" + row[0], row[1]);
        EXPECT_EQ(path, "/photos/" + row[2]);
        EXPECT_TRUE(PhotoFileName::isUploaded(path));
    }
}

// Marks count in the file's own name and before "_Uploaded"; what follows is confirmation text,
// even if it reads "signature". A question id of 0 is still a mark.
TEST(PhotoFileName, NeitherFolderNorConfirmationPassesForAMark) {
    EXPECT_FALSE(PhotoFileName::isUploaded("/Uploaded/0_1_1.jpg"));
    EXPECT_TRUE(PhotoFileName::parse("/scanForm/0_1_1_Uploaded_signature.jpg").isPlainPhoto());
    EXPECT_FALSE(PhotoFileName::parse("0_1_1_questionId=0_Uploaded_7.jpg").isPlainPhoto());
}

} // namespace
