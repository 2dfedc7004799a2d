#pragma once

#include "utils/parsing/Field.h"

#include <QList>

#include <optional>
#include <vector>

class XmlElement;

/// The elements and text of an XML reply. It is flat, so that neither reading nor dropping it recurses.
class XmlDocument {
public:
    /// None unless the reply is well-formed. Entities of its own, and absurd nesting or tags, are refused too.
    static std::optional<XmlDocument> parse(QString reply);

    XmlElement root() const;

private:
    friend class XmlElement;

    struct Node {
        QString name;
        qsizetype textBegin = 0;
        qsizetype textEnd = 0;
        size_t end = 0; ///< The index after its last descendant.
    };

    std::vector<Node> _nodes; ///< In document order.
    QString _text;            ///< All character content, of which each element has a stretch.
};

/// An element of a document that outlives it. A missing element reads as an empty one.
class XmlElement {
public:
    XmlElement() = default;

    /// Its character content, trimmed.
    Field content() const;
    bool isEmpty() const;

    /// The first child of that name.
    XmlElement child(QStringView name) const { return children(name).value(0); }
    QList<XmlElement> children(QStringView name) const;
    QList<XmlElement> descendants(QStringView name) const;

private:
    friend class XmlDocument;

    XmlElement(const XmlDocument* document, size_t index) : _document(document), _index(index) {}
    size_t _end() const { return _document ? _document->_nodes[_index].end : 0; }

    const XmlDocument* _document = nullptr;
    size_t _index = 0;
};
