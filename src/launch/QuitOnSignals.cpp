#include "launch/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <tuple>
#include <utility>
#endif

#ifdef Q_OS_UNIX
namespace {

constexpr int SIGNALS[]{SIGTERM, SIGINT, SIGHUP};
// A handler may do next to nothing, so it writes a byte, which the event loop reads.
int sockets[2]{-1, -1};

void onSignal(int number) {
    const int error = errno;
    const char byte = 1;
    std::ignore = ::write(sockets[0], &byte, 1);
    // Should the quit hang, the next signal does what it would have done.
    std::ignore = std::signal(number, SIG_DFL);
    errno = error;
}

void handleSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : SIGNALS)
        sigaction(number, &action, nullptr);
}

} // namespace
#endif

QuitOnSignals::QuitOnSignals(QObject* parent) : QObject(parent) {
#ifdef Q_OS_UNIX
    // Kept from the programs that the app starts, which would otherwise hold the app's end of it open.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        qWarning("A signal will end the app without its clean-up: %s", std::strerror(errno));
        return;
    }
    _notifier = std::make_unique<QSocketNotifier>(sockets[1], QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, [] {
        char byte = 0;
        std::ignore = ::read(sockets[1], &byte, 1);
        QCoreApplication::quit();
    });
    handleSignals(onSignal);
#endif
}

QuitOnSignals::~QuitOnSignals() {
#ifdef Q_OS_UNIX
    if (!_notifier)
        return;
    handleSignals(SIG_DFL);
    _notifier.reset();
    for (int& socket : sockets)
        ::close(std::exchange(socket, -1));
#endif
}
