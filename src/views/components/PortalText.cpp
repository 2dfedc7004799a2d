#include "views/components/PortalText.h"

namespace {

constexpr QChar FIRST_STRONG_ISOLATE{0x2068};
constexpr QChar POP_DIRECTIONAL_ISOLATE{0x2069};
constexpr QChar ELLIPSIS{0x2026};

bool opensIsolate(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

} // namespace

QString PortalText::shown(const QString& text) {
    QString shown;
    shown.reserve(std::min(text.size(), SHOWN_LENGTH) + 3);
    shown += FIRST_STRONG_ISOLATE;
    // An isolate left open inside would swallow the closing one; one closed too often would close ours early.
    int openIsolates = 0;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.category() == QChar::Other_Control && c != '\n' && c != '\t')
            continue;
        // The cut falls between characters, never between the halves of one.
        if (kept >= SHOWN_LENGTH && !c.isLowSurrogate()) {
            shown += ELLIPSIS;
            break;
        }
        if (c == POP_DIRECTIONAL_ISOLATE) {
            if (openIsolates == 0)
                continue;
            --openIsolates;
        } else if (opensIsolate(c)) {
            ++openIsolates;
        }
        shown += c;
        ++kept;
    }
    if (kept == 0)
        return {};
    shown += QString(openIsolates + 1, POP_DIRECTIONAL_ISOLATE);
    return shown;
}
