#include "shots/PortalWords.h"

#include "portal/Records.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

constexpr QChar POP_DIRECTIONAL_ISOLATE{0x2069};

bool opensIsolate(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

/// What is wrong with one text: portal words that did not come through the rule, or not set apart, or set apart
/// twice, or the app's own words set apart as if they were the portal's. The marked words hold no isolates of their
/// own, so one inside another was put there by the app.
QString faultOf(const QString& text, const QStringList& unmarked) {
    if (text.contains(PortalWords::DROPPED))
        return "shows the portal's words outside the rule";
    bool apart = false;
    bool marked = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (opensIsolate(c)) {
            if (apart)
                return "sets apart words twice";
            apart = true;
            marked = false;
            start = i + 1;
        } else if (c == POP_DIRECTIONAL_ISOLATE && apart) {
            apart = false;
            if (!marked && !unmarked.contains(text.sliced(start, i - start)))
                return "sets apart words that are not the portal's";
        } else if (c == PortalWords::KEPT) {
            if (!apart)
                return "shows the portal's words without setting them apart";
            marked = true;
        }
    }
    return {};
}

QString readable(QString text) {
    static const QRegularExpression MARKS("[\\x{0085}\\x{200B}\\x{2066}-\\x{2069}]");
    return text.remove(MARKS).left(40);
}

void walk(QQuickItem* item, const QStringList& unmarked, QStringList& faults) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QString name = item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName();
    const auto check = [&](const char* what, const QString& text) {
        if (const QString fault = faultOf(text, unmarked); !fault.isEmpty())
            faults << QString("%1's %2 \"%3\" %4").arg(name, what, readable(text), fault);
    };
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        check("text", item->property("text").toString());
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item)) {
        check("accessible name", accessible->text(QAccessible::Name));
        check("accessible description", accessible->text(QAccessible::Description));
    }
    for (QQuickItem* child : item->childItems())
        walk(child, unmarked, faults);
}

} // namespace

namespace PortalWords {

QString marked(const QString& text) {
    return text.isEmpty() ? text : text.left(1) + DROPPED + KEPT + text.mid(1);
}

void markVisit(portal::Visit& visit) {
    for (QString* words : {&visit.store.name, &visit.store.city, &visit.store.state, &visit.store.address,
                           &visit.store.retailerName, &visit.project.name, &visit.project.description})
        *words = marked(*words);
    // A question's text follows its id, an answer's label its code, and a form's name stands alone.
    static const QRegularExpression CONTENT(R"((<q>\d+~|!\||<screenname>)(.))");
    for (portal::Planogram& planogram : visit.project.planograms) {
        planogram.name = marked(planogram.name);
        planogram.content.replace(CONTENT, QString("\\1\\2") + DROPPED + KEPT);
    }
    // The date is filled in as the reply is made, so the marks follow it.
    if (!visit.signoff.date.isEmpty())
        visit.signoff.date += QString(DROPPED) + KEPT;
}

void markRep(portal::Rep& rep, bool markEmail) {
    for (QString* words : {&rep.firstName, &rep.lastName, &rep.phone})
        *words = marked(*words);
    if (markEmail)
        rep.email = marked(rep.email);
}

QStringList faults(const QQuickWindow& window, const QStringList& unmarked) {
    QStringList found;
    walk(window.contentItem(), unmarked, found);
    return found;
}

} // namespace PortalWords
