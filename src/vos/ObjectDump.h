/*
 * Builds an indented text by recursion: toString starts an empty dump, and overload resolution
 * picks the _write that suits each value. Objects, lists and requests pass their members to
 * _writeEntry, which calls _write again one level deeper. A new kind of field needs an overload
 * here before an object holding it can be dumped.
 */
#pragma once

#include "vos/Fields.h"
#include "vos/RequestObject.h"

#include <QDateTime>

#include <memory>
#include <optional>
#include <variant>

/// Writes a value out for people to read, a line for each field: in the request logs and in tracking texts.
class ObjectDump {
public:
    template <class T>
    static QString toString(const T& value) {
        ObjectDump dump;
        dump._write(value);
        return dump._text;
    }

private:
    void _write(bool value) { _text += value ? "true" : "false"; }
    void _write(int value) { _text += QString::number(value); }
    void _write(double value) { _text += numberToText(value); }
    // The quotes tell an empty text, written as "", from an absent value, written as none.
    void _write(const QString& value) { _text += '"' + value + '"'; }
    void _write(const QDateTime& value) { _text += value.toString(Qt::ISODate); }

    void _write(const RequestObject& request) {
        _text += "(Request)";
        for (const auto& [key, value] : request.pairs().asKeyValueRange())
            _writeEntry(key, value);
    }

    template <HasFields T>
    void _write(const T& object) {
        _text += '(' + QString(T::TYPE_NAME) + ')';
        forEachField(object, [this](const QString& name, const auto& value) {
            // Keeps the password out of logs and tracking texts. The match is on the exact field
            // name, so renaming that field would let it through.
            if (name != "password")
                this->_writeEntry(name, value);
        });
    }

    template <class T>
    void _write(const QList<T>& list) {
        // An empty list leaves just this marker; entries count from [0].
        _text += "(List)";
        for (qsizetype i = 0; i < list.size(); ++i)
            _writeEntry(QString("[%1]").arg(i), list[i]);
    }

    template <class T>
    void _write(const std::optional<T>& value) {
        value ? _write(*value) : _writeNone();
    }

    template <class T>
    void _write(const std::shared_ptr<T>& value) {
        value ? _write(*value) : _writeNone();
    }

    /// Following these would lead in circles.
    template <class T>
    void _write(const std::weak_ptr<T>& value) {
        _text += value.expired() ? "none" : "(Reference)";
    }

    template <class... T>
    void _write(const std::variant<T...>& value) {
        // Each type the variant can hold needs its own _write.
        std::visit([this](const auto& held) { this->_write(held); }, value);
    }

    void _writeNone() { _text += "none"; }

    template <class T>
    void _writeEntry(const QString& name, const T& value) {
        // The depth goes up before the value is written, so nested fields indent further:
        // orderRange in a dumped item gets 2 spaces, and its min and max get 4. It must come down
        // again afterwards, or the next sibling would look like a child.
        ++_depth;
        _text += '\n' + QString(2 * _depth, ' ') + name + " = ";
        _write(value);
        --_depth;
    }

    QString _text;
    qsizetype _depth = 0;
};
