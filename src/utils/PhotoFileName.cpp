/*
 * Stores a photo's facts in its file name: the number, the latitude, the longitude and the marks,
 * joined by underscores, and after an upload the word "Uploaded" and a confirmation. Names are
 * written with the marks from _marks(), which uses the same words that parse() looks for. New and
 * renumbered names take their number from _firstFreeNumber(), which reads the folder afresh on
 * each call.
 */
#include "utils/PhotoFileName.h"

#include "vos/RequestObject.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace {

// These words are in the names of photos already on disk: changing one would make parse() miss the
// mark there.
constexpr QLatin1StringView SIGNATURE{"signature"};
constexpr QLatin1StringView SCAN_FORM{"scanForm"};
constexpr QLatin1StringView CONFIRM_FORM{"confirmForm"};
constexpr QLatin1StringView QUESTION_ID{"questionId="};
constexpr QLatin1StringView UPLOADED{"Uploaded"};

/// The name without its extension, and without a confirmation, whose words must not pass for marks.
QString stemOf(const QString& path) {
    // Cuts at the last dot only, so the dots in the coordinates survive. The name must have its
    // extension, or the last decimals would be taken for one.
    const QString stem = QFileInfo(path).completeBaseName();
    // Without the word the index is -1, for which left() gives the whole stem.
    return stem.left(stem.indexOf(UPLOADED));
}

QString nameOf(const QStringList& parts) {
    return parts.join(PhotoFileName::PHOTO_SPLIT_SEPARATOR) + ".jpg";
}

double coordinateOf(const QString& part) {
    bool isNumber = false;
    const double value = part.toDouble(&isNumber);
    // The text "inf" or "nan" also converts, hence the second check.
    return isNumber && qIsFinite(value) ? value : NOT_A_NUMBER;
}

} // namespace

PhotoFileName PhotoFileName::parse(const QString& path) {
    static const QRegularExpression questionPattern(QUESTION_ID + QString(R"((\d+))"));
    const QString stem = stemOf(path);
    const QStringList parts = stem.split(PHOTO_SPLIT_SEPARATOR);
    const auto question = questionPattern.match(stem);
    // A part that is not there reads as empty text, and so ends up as NOT_A_NUMBER.
    return {.latitude = coordinateOf(parts.value(1)),
            .longitude = coordinateOf(parts.value(2)),
            .signature = stem.contains(SIGNATURE),
            .scanForm = stem.contains(SCAN_FORM),
            .confirmForm = stem.contains(CONFIRM_FORM),
            .questionId = question.hasMatch() ? question.captured(1).toInt() : NO_QUESTION};
}

QString PhotoFileName::firstFreePath(const QDir& folder) const {
    return folder.filePath(
        nameOf(QStringList{QString::number(_firstFreeNumber(folder)), numberToText(latitude), numberToText(longitude)} +
               _marks()));
}

QString PhotoFileName::renumberedPath(const QString& path) {
    const QFileInfo file(path);
    // Keeps all that follows the first separator, the upload's part included. While the file lies
    // in its folder its own number is taken, so the new one differs.
    const QString rest = file.fileName().section(PHOTO_SPLIT_SEPARATOR, 1);
    return file.dir().filePath(QString::number(_firstFreeNumber(file.dir())) + PHOTO_SPLIT_SEPARATOR + rest);
}

int PhotoFileName::_firstFreeNumber(const QDir& folder) {
    // Only the number tells apart two photos taken at one place, and it stays in the name that an upload gives.
    QSet<int> taken;
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const int number = name.section(PHOTO_SPLIT_SEPARATOR, 0, 0).toInt(&isNumber);
        if (isNumber)
            taken.insert(number);
    }
    int number = 0;
    // Numbers 0, 1 and 3 give 2: gaps are filled first.
    while (taken.contains(number))
        ++number;
    return number;
}

bool PhotoFileName::isUploaded(const QString& path) {
    return QFileInfo(path).fileName().contains(UPLOADED);
}

QString PhotoFileName::uploadedPath(const QString& path, const QString& confirmation) {
    static const QRegularExpression unsafe("[^A-Za-z0-9-]");
    // With the confirmation "AB 12/3", "0_40.5_-75.25_signature.jpg" becomes
    // "0_40.5_-75.25_signature_Uploaded_AB123.jpg". An earlier confirmation is replaced, as
    // stemOf() drops it.
    QStringList parts = stemOf(path).split(PHOTO_SPLIT_SEPARATOR);
    // A shorter name gets empty parts, so that no mark slides into the place of a coordinate.
    parts.resize(3); // The number and the position.
    parts << parse(path)._marks() << UPLOADED;
    if (const QString safe = QString(confirmation).remove(unsafe); !safe.isEmpty())
        parts << safe.left(MAX_CONFIRMATION_LENGTH);
    return QFileInfo(path).dir().filePath(nameOf(parts));
}

QStringList PhotoFileName::_marks() const {
    QStringList marks;
    if (signature)
        marks << SIGNATURE;
    if (scanForm)
        marks << SCAN_FORM;
    if (confirmForm)
        marks << CONFIRM_FORM;
    // Zero is a valid question, and only negative numbers mean none.
    if (questionId >= 0)
        marks << QUESTION_ID + QString::number(questionId);
    return marks;
}
