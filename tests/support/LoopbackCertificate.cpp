/*
 * Gets a short-lived certificate and key from the openssl program, and builds the two ends of a
 * TLS connection from them: one that presents the certificate and one that accepts it.
 */
#include "support/LoopbackCertificate.h"

#include <QProcess>
#include <QSslKey>

LoopbackCertificate LoopbackCertificate::make() {
    QProcess openssl;
    // With `-keyout -` and no `-out`, key and certificate both land on standard output. `-noenc`
    // leaves the key without a passphrase, and the IP entry in subjectAltName is what a client
    // matches against 127.0.0.1.
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -days 1 "
                         "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout -");
    // errorString() explains a program that did not start, standard error one that ran and gave
    // up.
    if (!openssl.waitForFinished() || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {.error = "openssl: " + openssl.errorString() + ' ' + QString::fromUtf8(openssl.readAllStandardError())};
    return {.pem = openssl.readAllStandardOutput()};
}

QSslConfiguration LoopbackCertificate::serving(QSslConfiguration base) const {
    base.setLocalCertificate(QSslCertificate(pem));
    // The algorithm must match the `-newkey ec` above, or the key comes out null.
    base.setPrivateKey(QSslKey(pem, QSsl::Ec));
    base.setPeerVerifyMode(QSslSocket::VerifyNone);
    return base;
}

QSslConfiguration LoopbackCertificate::trusting(QSslConfiguration base) const {
    // Replaces the whole list of authorities. Being self-signed, the certificate serves as its
    // own.
    base.setCaCertificates({QSslCertificate(pem)});
    return base;
}
