#include "portal/Contract.h"
#include "portal/Pages.h"
#include "portal/PortHolder.h"
#include "portal/Portal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringEncoder>
#include <QTextStream>
#include <QTime>

namespace {

void print(const QString& line) {
    QTextStream(stdout) << line << Qt::endl;
}

int failWith(const QString& message) {
    QTextStream(stderr) << "dravlin-portal: " << message << Qt::endl;
    return EXIT_FAILURE;
}

/// Nothing could release a held reply here.
QStringList usableFaults() {
    QStringList names = portal::faultNames();
    names.removeOne(portal::faultName(portal::Fault::Hold));
    return names;
}

bool isFaultTarget(const QString& action) {
    return action == portal::ANY_ACTION || action == portal::DOWNLOAD || portal::actionNames().contains(action) ||
           portal::pageKeys().contains(action);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);

    const QCommandLineOption portOption("port", "Listen on <port> of 127.0.0.1 (default 8765); 0 picks a free one.",
                                        "port", "8765");
    const QCommandLineOption faultOption(
        "fault",
        "Meet every request of an action, a page key, 'download' or '*' with a fault: " + usableFaults().join(", ") +
            ". May be repeated.",
        "action=name");
    const QCommandLineOption versionOption("app-version", "Announce <version> as the current app.", "version");
    const QCommandLineOption downloadOption("app-download", "Say that the current app is at <address>.", "address");
    const QCommandLineOption charsetOption(
        "charset", "Write text replies in <charset>, such as ISO-8859-1 or UTF-16LE, and say so in their Content-Type.",
        "charset");

    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in portal with demo visits, for working on Dravlin.");
    parser.addHelpOption();
    parser.addOptions({portOption, faultOption, versionOption, downloadOption, charsetOption});
    parser.process(app);

    portal::Portal portal;
    if (parser.isSet(versionOption))
        portal.setAppVersion(parser.value(versionOption));
    if (parser.isSet(downloadOption))
        portal.setAppDownload(parser.value(downloadOption));
    if (parser.isSet(charsetOption)) {
        const QByteArray charset = parser.value(charsetOption).toLatin1();
        if (!QStringEncoder(charset.constData()).isValid())
            return failWith(QString("there is no charset '%1'").arg(parser.value(charsetOption)));
        portal.setCharset(charset);
    }

    for (const QString& setting : parser.values(faultOption)) {
        const QString action = setting.section('=', 0, 0);
        const QString name = setting.section('=', 1);
        if (!isFaultTarget(action))
            return failWith(QString("there is no action '%1'").arg(action));
        if (!usableFaults().contains(name))
            return failWith(QString("there is no fault '%1'; choose from %2").arg(name, usableFaults().join(", ")));
        portal.fail(action, *portal::faultNamed(name), portal::When::always());
    }

    bool isPort = false;
    const quint16 port = parser.value(portOption).toUShort(&isPort);
    if (!isPort)
        return failWith(QString("'%1' is not a port number").arg(parser.value(portOption)));
    if (!portal.start(port)) {
        // The app has this address built in, so the stand-in cannot simply move to another port.
        if (portal.wasPortHeld())
            return failWith(portal::heldPortMessage(port));
        return failWith(QString("cannot listen on port %1: %2").arg(port).arg(portal.errorString()));
    }

    QObject::connect(&portal, &portal::Portal::requestReceived, &app, [&portal](const portal::Request& request) {
        print(QTime::currentTime().toString() + ' ' + request.summary());
        // Nobody will ask for them, and photos add up.
        portal.clearRequests();
    });

    print("Stand-in portal at " + portal.baseUrl());
    print(QString("Sign in as %1 with the password %2").arg(portal.demoRep().email, portal.demoRep().password));
    return QCoreApplication::exec();
}
