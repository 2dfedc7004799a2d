#pragma once

#include <QSslConfiguration>
#include <QString>

/// A certificate for 127.0.0.1 that nobody has vouched for, with its key, made afresh by openssl.
struct LoopbackCertificate {
    /// The certificate and then its key. Empty when openssl failed, and `error` says why.
    QByteArray pem;
    QString error;

    [[nodiscard]] static LoopbackCertificate make();

    /// `base` presenting this certificate, and asking none of its peers.
    [[nodiscard]] QSslConfiguration serving(QSslConfiguration base = QSslConfiguration::defaultConfiguration()) const;
    /// `base` trusting nothing but this certificate.
    [[nodiscard]] QSslConfiguration trusting(QSslConfiguration base = QSslConfiguration::defaultConfiguration()) const;
};
