#include "services/remote/ReplyRules.h"

#include "utils/ConversionUtil.h"
#include "utils/parsing/TextReplyParser.h"
#include "vos/PrecallDataVO.h"

#include <QStringDecoder>

namespace {

constexpr QLatin1StringView ERROR_KEY{"error="};
constexpr QLatin1StringView UNKNOWN_ERROR{"Unknown Error"};
constexpr QLatin1StringView UNREADABLE = UNREADABLE_REPLY;

/// How the portal's server words a crash, spelling included.
bool isCrash(const QString& reply) {
    return reply.startsWith("Error Occured.");
}

/// From "text/html; charset=ISO-8859-1". The portal has always meant UTF-8 when it names none.
QByteArray charsetOf(const QByteArray& contentType) {
    for (const QByteArray& parameter : contentType.split(';').mid(1)) {
        const qsizetype equals = parameter.indexOf('=');
        if (equals > 0 && parameter.first(equals).trimmed().compare("charset", Qt::CaseInsensitive) == 0) {
            QByteArray name = parameter.sliced(equals + 1).trimmed();
            if (name.size() > 1 && name.startsWith('"') && name.endsWith('"'))
                name = name.sliced(1, name.size() - 2);
            return name;
        }
    }
    return "UTF-8";
}

/// UTF-16 that names no charset reads as 8-bit text with a NUL in every other place. A NUL further in may be the
/// portal's own, in a name that somebody pasted.
bool isUtf16AsBytes(QStringView text) {
    return text.first(std::min<qsizetype>(text.size(), 2)).contains(QChar::Null);
}

bool isMarkup(QStringView text) {
    return text.trimmed().startsWith(u'<');
}

/// Skips the XML declaration, processing instructions and comments, and gives what follows, or the empty text.
QStringView firstTag(QStringView markup) {
    while (true) {
        markup = markup.trimmed();
        const auto skipPast = [&](QStringView end) {
            const qsizetype at = markup.indexOf(end);
            markup = at < 0 ? QStringView() : markup.sliced(at + end.size());
        };
        if (markup.startsWith(u"<?"))
            skipPast(u"?>");
        else if (markup.startsWith(u"<!--"))
            skipPast(u"-->");
        else
            return markup;
    }
}

/// The portal's records never begin with markup, and its documents are never HTML.
bool isPage(QStringView text, ReplyRules::Shape shape) {
    if (shape == ReplyRules::Shape::Records)
        return isMarkup(text);
    const QStringView start = firstTag(text);
    const auto opens = [&](QStringView tag) {
        return start.startsWith(tag, Qt::CaseInsensitive) &&
               (start.size() == tag.size() || !start[tag.size()].isLetterOrNumber());
    };
    return opens(u"<!doctype html") || opens(u"<html");
}

bool isRefusal(const QString& reply) {
    return isCrash(reply) || reply.contains(ERROR_KEY);
}

std::optional<QString> messageOf(const QString& reply) {
    if (isCrash(reply))
        return UNKNOWN_ERROR;
    return ConversionUtil::convertStringToErrorMessage(reply);
}

QString withoutKey(QString field, QLatin1StringView key) {
    const qsizetype start = field.indexOf(key);
    return start < 0 ? field : field.remove(start, key.size());
}

template <class Data>
ServiceResult<Data> standardRule(const QString& reply, const auto& read) {
    if (isRefusal(reply))
        return {.errorMessage = messageOf(reply)};
    return {.data = read(reply)};
}

/// For the reads whose failure is known only by its text, which therefore must have one.
template <class Data>
ServiceResult<Data> wordedRule(const QString& reply, const auto& read) {
    ServiceResult<Data> result = standardRule<Data>(reply, read);
    if (isRefusal(reply) && result.errorText().isEmpty())
        result.errorMessage = UNKNOWN_ERROR;
    return result;
}

template <class Data>
ServiceResult<Data> documentRule(const QString& reply, const auto& read) {
    ServiceResult<Data> result = wordedRule<Data>(reply, read);
    // The portal refuses in a record. Whatever follows "error=" in markup is no message of its.
    if (!result.data && (!result.errorMessage || isMarkup(reply)))
        result.errorMessage = UNREADABLE;
    return result;
}

ReplyRules::Text codedRule(const QString& reply, QLatin1StringView key) {
    const QStringList fields = reply.split('~');
    if (withoutKey(fields.first(), ERROR_KEY) != "0")
        return {.errorMessage = messageOf(reply)};
    if (fields.size() < 2)
        return {};
    return {.data = withoutKey(fields[1], key)};
}

} // namespace

std::optional<QString> ReplyRules::portalsWords(const PortalReply& reply, Shape shape) {
    // Kept, where it is usually dropped: the portal never sends one, so it tells of somebody else's page.
    using Flag = QStringConverter::Flag;
    QStringDecoder decoder(charsetOf(reply.contentType).constData(), Flag::ConvertInitialBom | Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(reply.body);
    if (decoder.hasError() || text.startsWith(QChar::ByteOrderMark) || isUtf16AsBytes(text) || isPage(text, shape))
        return std::nullopt;
    return text;
}

ServiceResult<UserPtr> ReplyRules::user(const QString& reply) {
    return standardRule<UserPtr>(reply, ConversionUtil::convertStringToUserVO);
}

ServiceResponseEvent::Schedules ReplyRules::schedules(const QString& reply) {
    auto result = wordedRule<std::optional<ScheduleList>>(reply, ConversionUtil::convertStringToArrayOfSchedules);
    // A day off is a list of separators alone. Words of which no visit can be read are a notice or somebody's page.
    if (result.data && result.data->isEmpty() && TextReplyParser::holdsScheduleRecords(Field(reply)))
        return {.errorMessage = UNREADABLE};
    return result;
}

ServiceResult<ScheduleDetailsPtr> ReplyRules::details(const QString& reply, const SchedulePtr& schedule) {
    return documentRule<ScheduleDetailsPtr>(
        reply, [&](const QString& xml) { return ConversionUtil::convertStringToScheduleDetails(xml, schedule); });
}

ServiceResult<RescheduleDataPtr> ReplyRules::rescheduleData(const QString& reply) {
    return documentRule<RescheduleDataPtr>(reply, ConversionUtil::convertStringToRescheduleData);
}

ServiceResult<ComponentsDataPtr> ReplyRules::componentsData(const QString& reply) {
    return standardRule<ComponentsDataPtr>(reply, ConversionUtil::convertStringToComponentsConfirmObject);
}

ServiceResult<PrecallDataPtr> ReplyRules::precallData(const QString& reply) {
    auto result = standardRule<PrecallDataPtr>(reply, ConversionUtil::convertStringToPrecallData);
    // Data is fetched only once, and without a position to choose the precall could never be confirmed.
    if (result.data && result.data->storeNumber == 0 && result.data->contactPositionValues.isEmpty())
        return {.errorMessage = UNREADABLE};
    return result;
}

ReplyRules::Text ReplyRules::text(const QString& reply) {
    return standardRule<std::optional<QString>>(reply, std::identity());
}

ReplyRules::Done ReplyRules::done(const QString& reply) {
    return standardRule<bool>(reply, [](const QString&) { return true; });
}

ReplyRules::Done ReplyRules::doneIfZero(const QString& reply) {
    return standardRule<bool>(reply, [](const QString& text) { return text == "0"; });
}

ReplyRules::FormSent ReplyRules::formSent(const QString& reply) {
    const Done result = done(reply);
    return {result.data, result.errorMessage};
}

ReplyRules::Text ReplyRules::workorderConfirmation(const QString& reply) {
    // Elsewhere "0" means done. Here it means that the work order got no number.
    const QString number = reply.trimmed();
    if (isRefusal(reply) || number.isEmpty() || number == "0")
        return {.errorMessage = messageOf(reply)};
    return {.data = ConversionUtil::cleanString(reply)};
}

ReplyRules::FormSent ReplyRules::auditSent(const QString& reply) {
    const Text result = confirmation(reply);
    return result.data ? FormSent{*result.data} : FormSent{false, result.errorMessage};
}

ReplyRules::Text ReplyRules::confirmation(const QString& reply) {
    return codedRule(reply, QLatin1StringView("confirmation="));
}

ReplyRules::Text ReplyRules::errorId(const QString& reply) {
    return codedRule(reply, QLatin1StringView("error_id_no="));
}

ReplyRules::Done ReplyRules::termsUpdated(const QString& reply) {
    return {reply.trimmed() == "0", isCrash(reply) ? std::nullopt : messageOf(reply)};
}

ReplyRules::Text ReplyRules::rescheduled(const QString& reply) {
    Text result{.errorMessage = messageOf(reply)};
    const QString code = reply.section(ERROR_KEY, 1).section('~', 0, 0).trimmed();
    if (result.errorText().isEmpty() && reply.contains(ERROR_KEY) && code != "0")
        result.errorMessage = UNKNOWN_ERROR;
    return result;
}
