#include "cli/console.h"

#include <cstdio>
#include <unistd.h>

namespace {
void write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
    std::fflush(stream);
}
} // namespace

StandardConsole::StandardConsole()
    : terminal_(::isatty(STDERR_FILENO) == 1) {}

void StandardConsole::print(const QString& text) {
    write(stdout, text);
}

void StandardConsole::report(const QString& text) {
    clearProgress();
    write(stderr, text);
}

void StandardConsole::progress(const QString& line) {
    if (!terminal_)
        return;
    clearProgress();
    if (line.isEmpty())
        return;
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
    progressShown_ = true;
}

void StandardConsole::clearProgress() {
    if (!progressShown_)
        return;
    // Back to the start of the line and erase it.
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    progressShown_ = false;
}
