#pragma once

#include <QUrl>

/// The link that rings or mails a contact.
struct ContactLink {
    ContactLink() = delete;

    /// A "tel" or "mailto" link. Whatever the address holds stays part of the address.
    static QUrl of(const QString& scheme, const QString& address);
};
