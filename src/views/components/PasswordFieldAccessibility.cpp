#include "views/components/PasswordFieldAccessibility.h"

#include <QTextBoundaryFinder>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktextinput_p.h>

#include <algorithm>
#include <optional>

namespace {

bool endsItem(const QTextBoundaryFinder& finder) {
    return finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

/// The word or sentence that holds the offset, as Qt's generic search finds it. That search steps off the start of a
/// text without a word in it, such as a mask, and then never ends; this one stops at either end of the text.
QString itemAt(const QString& text, QTextBoundaryFinder::BoundaryType type, int offset, int* startOffset,
               int* endOffset) {
    *startOffset = *endOffset = -1;
    if (offset == -1)
        offset = int(text.size());
    if (text.isEmpty() || offset < 0 || offset > text.size())
        return {};

    QTextBoundaryFinder finder(type, text);
    finder.setPosition(offset);
    int start = offset;
    // Each step moves back, or gives -1 at the start.
    while (start > 0 && !endsItem(finder))
        start = int(finder.toPreviousBoundary());
    start = std::max(start, 0);

    finder.setPosition(start);
    int end = start;
    // Each step moves on, or gives -1 past the end.
    do
        end = int(finder.toNextBoundary());
    while (end > 0 && end < text.size() && !endsItem(finder));
    if (end < 0)
        end = int(text.size());

    *startOffset = start;
    *endOffset = end;
    return text.mid(start, end - start);
}

/// Qt Quick's own interface, except that a masked field's text is what the field shows.
class TextInputAccessible : public QAccessibleQuickItem {
public:
    explicit TextInputAccessible(QQuickTextInput* input) : QAccessibleQuickItem(input), _input(input) {}

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value && _isMasked() ? _input->displayText() : QAccessibleQuickItem::text(type);
    }

    // What follows reads only the text above when the field is masked.
    QString text(int startOffset, int endOffset) const override {
        return _isMasked() ? text(QAccessible::Value).mid(startOffset, endOffset - startOffset)
                           : QAccessibleQuickItem::text(startOffset, endOffset);
    }
    int characterCount() const override {
        return _isMasked() ? int(text(QAccessible::Value).size()) : QAccessibleQuickItem::characterCount();
    }
    // Qt Quick's own versions read the text in clear; the generic ones read it through text() above.
    // NOLINTBEGIN(bugprone-parent-virtual-call)
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return _isMasked() ? QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset)
                           : QAccessibleQuickItem::textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return _isMasked() ? QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset)
                           : QAccessibleQuickItem::textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary) {
            const auto type =
                boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence;
            return itemAt(text(0, characterCount()), type, offset, startOffset, endOffset);
        }
        return _isMasked() ? QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset)
                           : QAccessibleQuickItem::textAtOffset(offset, boundary, startOffset, endOffset);
    }
    // NOLINTEND(bugprone-parent-virtual-call)

private:
    bool _isMasked() const { return _input->echoMode() != QQuickTextInput::Normal; }

    QQuickTextInput* _input;
};

QAccessibleInterface* textInputFactory(const QString& /*className*/, QObject* object) {
    auto* input = qobject_cast<QQuickTextInput*>(object);
    // The same rule as Qt Quick's own: only an item that declares itself accessible is shown to the tools.
    if (!input || !QQuickItemPrivate::get(input)->isAccessible)
        return nullptr;
    return new TextInputAccessible(input);
}

QAccessible::UpdateHandler forwardedTo = nullptr;

/// Qt Quick announces a field's new text, as when a remembered password is filled in, with the text itself.
void maskTextUpdates(QAccessibleEvent* event) {
    std::optional<QAccessibleTextUpdateEvent> masked;
    auto* input = qobject_cast<QQuickTextInput*>(event->object());
    if (event->type() == QAccessible::TextUpdated && input && input->echoMode() != QQuickTextInput::Normal) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        const QString mask = input->passwordCharacter().left(1);
        masked.emplace(input, update->changePosition(), mask.repeated(update->textRemoved().size()),
                       mask.repeated(update->textInserted().size()));
        masked->setCursorPosition(update->cursorPosition());
    }
    QAccessibleEvent* sent = masked ? &*masked : event;
    if (forwardedTo) {
        forwardedTo(sent);
        return;
    }
    // Without a handler Qt hands the event to the platform's bridge, so this one steps aside while it does.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(sent);
    QAccessible::installUpdateHandler(maskTextUpdates);
}

} // namespace

void PasswordFieldAccessibility::install() {
    // Asked before the factories installed earlier, Qt Quick's among them.
    QAccessible::installFactory(textInputFactory);
    if (const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(maskTextUpdates);
        previous != maskTextUpdates)
        forwardedTo = previous;
}
