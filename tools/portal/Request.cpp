#include "portal/Request.h"

#include <QRegularExpression>

#include <algorithm>

namespace portal {

namespace {

Pairs::const_iterator find(const Pairs& pairs, const QString& key) {
    return std::ranges::find(pairs, key, &Pairs::value_type::first);
}

QString outcomeText(const Request& request) {
    switch (request.outcome) {
    case Outcome::Accepted:
        return "accepted";
    case Outcome::Refused:
        return "refused: " + request.refusal;
    case Outcome::Canned:
        return "given a canned reply";
    case Outcome::Faulted:
        return "not acted on";
    }
    Q_UNREACHABLE();
}

} // namespace

bool Request::has(const QString& key) const {
    return find(pairs, key) != pairs.end();
}

QString Request::value(const QString& key) const {
    const auto pair = find(pairs, key);
    return pair == pairs.end() ? QString() : pair->second;
}

QMap<QString, QString> Request::fields() const {
    QMap<QString, QString> result;
    for (const auto& [key, text] : pairs)
        result.insert(key, text);
    return result;
}

QString Request::summary() const {
    QStringList words{QString("#%1").arg(number), action, fileName, outcomeText(*this)};
    if (fault)
        words << QString("[%1]").arg(faultName(*fault));
    words.removeAll(QString());

    static const QRegularExpression controlCharacter("\\p{Cc}");
    return words.join(' ').replace(controlCharacter, "?");
}

} // namespace portal
