// Writes the fuzzers' first inputs into replies/ and stored/ below the given folder: what the stand-in portal sends,
// and what the app stores of it.

#include "Require.h"
#include "portal/Fixtures.h"
#include "portal/TextReplies.h"
#include "portal/XmlReplies.h"
#include "services/local/StoredObject.h"
#include "utils/ConversionUtil.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/UserVO.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>

namespace {

/// Named by its content, as the fuzzer names its own, so that equal seeds are one.
void save(const QDir& folder, const QByteArray& seed) {
    QSaveFile file(folder.filePath(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex()));
    require(folder.mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(seed) == seed.size() && file.commit(),
            "a seed can be written");
}

} // namespace

int main(int argc, char** argv) {
    require(argc == 2, "the one argument is a folder");
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QDir replies(root.absoluteFilePath("replies"));
    const QDir stored(root.absoluteFilePath("stored"));

    portal::Office office = portal::demoOffice();
    office.fixedToday = QDate(2025, 3, 9);
    const portal::Rep rep = office.reps.first();

    const QString signIn = portal::signInReply(office, rep);
    save(replies, signIn.toUtf8());
    save(stored, StoredObject<UserVO>::writeContent(*ConversionUtil::convertStringToUserVO(signIn)));
    save(stored, StoredObject<SummaryVO>::writeContent({}));
    save(replies, "error=1~error_message=The portal is closed for maintenance.");

    for (const portal::Visit& visit : std::as_const(office.visits)) {
        const QString details = portal::detailsReply(office, visit);
        for (const QString& reply : {details, portal::scheduleListReply({visit, visit}, rep, office.today()),
                                     portal::rescheduleReply(office, visit, rep), portal::precallReply(visit),
                                     portal::componentsReply(visit, office.today())})
            save(replies, reply.toUtf8());
        save(stored, StoredObject<ScheduleDetailsVO>::writeContent(
                         *ConversionUtil::convertStringToScheduleDetails(details, std::make_shared<ScheduleVO>())));
    }
}
