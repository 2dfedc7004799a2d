#include "utils/parsing/XmlDocument.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

constexpr QStringView DECLARATION = uR"(<?xml version="1.0" encoding="UTF-8"?>)";

// An element's text includes that of the elements in it, so each level of nesting can multiply the work.
constexpr size_t MAX_DEPTH = 64;

// Qt compares each attribute of a tag with all those before it. The portal's own tags have none.
constexpr int MAX_ATTRIBUTES = 256;

/// A "<" may also stand in a CDATA section, among inch marks and apostrophes, so only a quote after "=" counts.
int attributeCount(QStringView tag) {
    int count = 0;
    QChar openQuote;
    QChar previous;
    for (const QChar character : tag) {
        if (!openQuote.isNull()) {
            if (character == openQuote)
                openQuote = {};
        } else if (previous == u'=' && (character == u'"' || character == u'\'')) {
            openQuote = character;
            ++count;
        } else if (character == u'>') {
            break;
        }
        if (!Field::isWhiteSpace(character))
            previous = character;
    }
    return count;
}

/// Whether what follows a "<" could make a small reply swell, point at a file or stall the reader.
bool isHazard(Field markup) {
    const QStringView text = markup.view();
    if (text.startsWith(u'!'))
        return text.startsWith(u"!ENTITY") || text.startsWith(u"!ATTLIST");
    return attributeCount(text) > MAX_ATTRIBUTES;
}

} // namespace

std::optional<XmlDocument> XmlDocument::parse(QString reply) {
    // The portal does not always put its declaration first, which is the only place where XML allows one.
    if (const qsizetype at = reply.indexOf(DECLARATION); at >= 0)
        reply.remove(at, DECLARATION.size());

    if (std::ranges::any_of(Field(reply).splitVerbatim(u"<"), isHazard))
        return std::nullopt;

    QXmlStreamReader reader(reply);
    reader.setNamespaceProcessing(false);

    XmlDocument document;
    document._text.reserve(reply.size());
    std::vector<size_t> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (open.size() == MAX_DEPTH)
                return std::nullopt;
            open.push_back(document._nodes.size());
            document._nodes.push_back({reader.qualifiedName().toString(), document._text.size()});
            break;
        case QXmlStreamReader::EndElement:
            document._nodes[open.back()].textEnd = document._text.size();
            document._nodes[open.back()].end = document._nodes.size();
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            document._text += reader.text();
            break;
        case QXmlStreamReader::EntityReference:
            // It is declared elsewhere, and passing over it would lose text unnoticed.
            return std::nullopt;
        default:
            break;
        }
    }
    if (reader.hasError() || document._nodes.empty())
        return std::nullopt;
    return document;
}

XmlElement XmlDocument::root() const {
    return {this, 0};
}

Field XmlElement::content() const {
    if (!_document)
        return Field(u"");
    const XmlDocument::Node& node = _document->_nodes[_index];
    return Field(QStringView(_document->_text).sliced(node.textBegin, node.textEnd - node.textBegin)).trimmed();
}

bool XmlElement::isEmpty() const {
    return _end() <= _index + 1 && content().isEmpty();
}

QList<XmlElement> XmlElement::children(QStringView name) const {
    QList<XmlElement> found;
    for (size_t index = _index + 1; index < _end(); index = _document->_nodes[index].end) {
        if (_document->_nodes[index].name == name)
            found << XmlElement(_document, index);
    }
    return found;
}

QList<XmlElement> XmlElement::descendants(QStringView name) const {
    QList<XmlElement> found;
    for (size_t index = _index + 1; index < _end(); ++index) {
        if (_document->_nodes[index].name == name)
            found << XmlElement(_document, index);
    }
    return found;
}
