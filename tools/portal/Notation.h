#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

/// How the portal writes values into its replies.
namespace portal::notation {

inline QString field(const QString& text) {
    return text;
}

inline QString field(const char* text) {
    return text;
}

inline QString field(int number) {
    return QString::number(number);
}

inline QString field(double number) {
    return QString::number(number, 'g', 10);
}

inline QString field(bool flag) {
    return flag ? "Y" : "N";
}

inline QString field(QDate date) {
    return date.toString(u"MM/dd/yyyy");
}

template <class... Values>
QString record(const Values&... values) {
    return QStringList{field(values)...}.join('~');
}

/// An entry of a choice list: the code that is sent back, then the label that is shown.
inline QString choice(const QString& code, const QString& label) {
    return code + "!*" + label;
}

/// An element around other elements.
inline QString element(const QString& name, const QString& xml) {
    return '<' + name + '>' + xml + "</" + name + ">\n";
}

inline QString textElement(const QString& name, const QString& text) {
    return element(name, text.toHtmlEscaped());
}

inline QString xmlDocument(const QString& root, const QString& xml) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + element(root, xml);
}

} // namespace portal::notation
