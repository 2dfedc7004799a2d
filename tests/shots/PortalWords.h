#pragma once

#include <QStringList>

class QQuickWindow;

namespace portal {
struct Rep;
struct Visit;
} // namespace portal

/// Marks in the portal's words, by which a walk tells whether each screen shows them by the one rule.
namespace PortalWords {

/// Dropped by the rule, as every control character but a line break or a tab is.
inline constexpr QChar DROPPED{0x0085};
/// Kept by it, and seen by nobody.
inline constexpr QChar KEPT{0x200B};

/// The text with both marks after its first letter, where neither a trim nor a cut takes them off.
QString marked(const QString& text);
/// Marks the words of the visit's store, project, planograms, questions, answers, forms and signoff.
void markVisit(portal::Visit& visit);
/// Marks the rep's name and phone, and the e-mail unless the rep signs in with it.
void markRep(portal::Rep& rep, bool markEmail);

/// Texts, accessible names and descriptions that show the portal's words outside the rule, and those that set apart
/// words that are not the portal's. `unmarked` are the portal's words that could carry no marks.
QStringList faults(const QQuickWindow& window, const QStringList& unmarked);

} // namespace PortalWords
