#include "cli/login_code.h"

#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace {
// Longer input is not a code either; reading stops there.
constexpr int kMaxInput = 64;

constexpr int kPromptSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The terminal's settings while echo is off, so that an interrupt can give the echo back.
int gTerminal = -1;
termios gSavedSettings;

void restoreTerminal() {
    if (gTerminal >= 0)
        ::tcsetattr(gTerminal, TCSAFLUSH, &gSavedSettings);
}

extern "C" void restoreAndRaise(int signal) {
    restoreTerminal(); // tcsetattr may be called from a signal handler
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void writeText(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

std::optional<QString> askOnTerminal() {
    const int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    static const char kPrompt[] = "Anmeldecode: ";
    writeText(fd, kPrompt, sizeof kPrompt - 1);

    termios quiet;
    // Nothing has been sent yet, so a signal during the prompt ends the tool at once, with the echo back.
    struct sigaction previous[std::size(kPromptSignals)] = {};
    const bool hidden = ::tcgetattr(fd, &gSavedSettings) == 0;
    if (hidden) {
        gTerminal = fd;
        quiet = gSavedSettings;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        struct sigaction restoring {};
        restoring.sa_handler = restoreAndRaise;
        sigemptyset(&restoring.sa_mask);
        for (std::size_t i = 0; i < std::size(kPromptSignals); ++i)
            sigaction(kPromptSignals[i], &restoring, &previous[i]);
        ::tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    QByteArray input;
    bool ended = false;
    for (char c = 0; input.size() <= kMaxInput;) {
        const ssize_t got = ::read(fd, &c, 1);
        if (got <= 0)
            break;
        if (c == '\n' || c == '\r') {
            ended = true;
            break;
        }
        input.append(c);
    }
    if (hidden) {
        restoreTerminal();
        for (std::size_t i = 0; i < std::size(kPromptSignals); ++i)
            sigaction(kPromptSignals[i], &previous[i], nullptr);
        gTerminal = -1;
    }
    writeText(fd, "\n", 1);
    ::close(fd);
    if (!ended && input.isEmpty())
        return std::nullopt;
    return QString::fromLocal8Bit(input);
}
} // namespace

std::optional<QString> loginCodeFromEnvironmentOrTerminal() {
    if (qEnvironmentVariableIsSet("SONVERO_CODE"))
        return qEnvironmentVariable("SONVERO_CODE");
    return askOnTerminal();
}
