#include "portal/PortHolder.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QtEndian>

#include <pwd.h>

#include <filesystem>
#include <optional>

namespace portal {

namespace {

/// A socket that listens on a port, as a line of the kernel's TCP tables gives it.
struct Listener {
    uint uid = 0;
    QString inode;
};

/// The kernel writes an address as words of 32 bits in the machine's own order, each holding four bytes of the
/// address in the network's order; so the words' bytes as they lie in memory are the address.
std::optional<QHostAddress> addressFrom(const QByteArray& hex) {
    QByteArray bytes;
    for (qsizetype at = 0; at + 8 <= hex.size(); at += 8) {
        bool isHex = false;
        const quint32 word = hex.mid(at, 8).toUInt(&isHex, 16);
        if (!isHex)
            return std::nullopt;
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    if (bytes.size() == 4)
        return QHostAddress(qFromBigEndian<quint32>(bytes.constData()));
    if (bytes.size() == 16)
        return QHostAddress(reinterpret_cast<const quint8*>(bytes.constData()));
    return std::nullopt;
}

/// Whether a socket bound there keeps others from 127.0.0.1: the address itself, or any address, also as IPv6.
bool covers127(const QHostAddress& address) {
    constexpr auto mapped = QHostAddress::ConvertV4MappedToIPv4;
    return address.isEqual(QHostAddress::LocalHost, mapped) || address.isEqual(QHostAddress::AnyIPv4, mapped) ||
           address == QHostAddress::AnyIPv6;
}

std::optional<Listener> listenerOn(quint16 port, const QString& proc) {
    constexpr char LISTEN[] = "0A";
    for (const char* table : {"/net/tcp", "/net/tcp6"}) {
        QFile file(proc + table);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // the heading
        while (!file.atEnd()) {
            // The slot, the local and remote addresses, the state, the queues, the timer, the retransmits, the user,
            // the time-out and the inode.
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() < 10 || fields[3] != LISTEN)
                continue;
            const QList<QByteArray> local = fields[1].split(':');
            bool isPort = false;
            if (local.size() != 2 || local[1].toUShort(&isPort, 16) != port || !isPort)
                continue;
            const std::optional<QHostAddress> address = addressFrom(local[0]);
            if (address && covers127(*address))
                return Listener{.uid = fields[7].toUInt(), .inode = QString::fromLatin1(fields[9])};
        }
    }
    return std::nullopt;
}

/// The first process with that socket open among those whose descriptors this user may read.
std::optional<QString> processWith(const QString& inode, const QString& proc) {
    const std::string socket = QString("socket:[%1]").arg(inode).toStdString();
    for (const QString& process : QDir(proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        process.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        const QString folder = proc + '/' + process + "/fd";
        for (const QString& descriptor :
             QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            std::error_code error;
            const std::filesystem::path target =
                std::filesystem::read_symlink((folder + '/' + descriptor).toStdString(), error);
            if (!error && target == socket)
                return process;
        }
    }
    return std::nullopt;
}

QString programOf(const QString& process, const QString& proc) {
    QFile comm(proc + '/' + process + "/comm");
    const QString name = comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : QString();
    return name.isEmpty() ? "a program" : name;
}

QString userNamed(uint uid) {
    const passwd* user = getpwuid(uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

} // namespace

QString heldPortMessage(quint16 port, const QString& proc) {
    const QString where = QString("port %1 of 127.0.0.1").arg(port);
    const std::optional<Listener> listener = listenerOn(port, proc);
    if (!listener)
        return QString("another program holds %1; stop it and try again").arg(where);
    if (const std::optional<QString> process = processWith(listener->inode, proc))
        return QString("%1 (PID %2) holds %3; stop it and try again").arg(programOf(*process, proc), *process, where);
    // Only the owner and root may read which sockets a process has open; find is on every system.
    return QString("a program of the user %1 holds %2; stop it (`sudo find /proc/[0-9]*/fd -lname 'socket:\\[%3\\]' "
                   "2>/dev/null` gives its PID) and try again")
        .arg(userNamed(listener->uid), where, listener->inode);
}

} // namespace portal
