#include "utils/parsing/XmlDocument.h"

#include <QXmlStreamReader>

namespace {

constexpr QStringView DECLARATION = uR"(<?xml version="1.0" encoding="UTF-8"?>)";

// An element's text includes that of the elements in it, so each level of nesting can multiply the work.
constexpr size_t MAX_DEPTH = 64;

} // namespace

std::optional<XmlDocument> XmlDocument::parse(QString reply) {
    // The portal does not always put its declaration first, which is the only place where XML allows one.
    if (const qsizetype at = reply.indexOf(DECLARATION); at >= 0)
        reply.remove(at, DECLARATION.size());

    QXmlStreamReader reader(reply);
    reader.setNamespaceProcessing(false);
    reader.setEntityExpansionLimit(0);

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
        case QXmlStreamReader::DTD:
            // Declarations in the reply itself are what lets a small one swell or point at a file.
            if (reader.text().contains(u'['))
                return std::nullopt;
            break;
        case QXmlStreamReader::EntityReference:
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
