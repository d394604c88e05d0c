/*
 * Turns SIGINT, SIGTERM and SIGHUP into a Qt signal. The handler sets gRequested and writes a byte
 * to one end of a socket pair; a QSocketNotifier on the other end drains it within the event loop
 * and emits arrived. The flag and the socket pair are file-scope globals shared by every instance;
 * the constructor resets the flag and the destructor closes both ends.
 */
#include "cli/interruption.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t gRequested = 0;
int gEnds[2] = {-1, -1};

// Only what may run in a signal handler: a flag, a write, and for a second signal the default action.
extern "C" void onSignal(int signal) {
    // A second signal restores the default action and raises it again, so the process ends as if
    // it had never been caught.
    if (gRequested) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    gRequested = 1;
    const char byte = 1;
    // The socket is non-blocking, so the write cannot hold the handler; its result is deliberately
    // ignored.
    [[maybe_unused]] const ssize_t written = ::write(gEnds[1], &byte, 1);
}
} // namespace

Interruption::Interruption(QObject* parent)
    : QObject(parent) {
    gRequested = 0;
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gEnds);
    notifier_ = new QSocketNotifier(gEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // All pending bytes are drained so the notifier does not fire again for the same signal.
        while (::read(gEnds[0], &byte, 1) > 0) {
        }
        emit arrived();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

Interruption::~Interruption() {
    for (int signal : kSignals) {
        struct sigaction current {};
        // Only handlers that are still onSignal are reset; one installed elsewhere in the meantime
        // is left alone.
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == onSignal)
            std::signal(signal, SIG_DFL);
    }
    // The notifier is deleted before the descriptor it watches is closed.
    delete notifier_;
    for (int& end : gEnds) {
        ::close(end);
        end = -1;
    }
}

bool Interruption::requested() const {
    return gRequested != 0;
}
