/*
 * StandardConsole writes results to stdout and messages to stderr, passing each text through
 * terminalText with the line ends that kind of output may keep. A progress line is written without
 * a line end and remembered in progressShown_, so report and the next progress call can erase it
 * with a carriage return and erase-line before writing.
 */
#include "cli/console.h"

#include "cli/terminal_text.h"

#include <cstdio>
#include <unistd.h>

namespace {
// Tables keep their line ends, CSV's CR LF among them; messages only the LF.
const QString kTableLineEnds = QStringLiteral("\r\n");
const QString kMessageLineEnds = QStringLiteral("\n");

// A missing final newline is added. fflush is the left operand, so it runs even after a short
// write; false means either step failed.
bool write(std::FILE* stream, const QString& text) {
    QByteArray bytes = text.toLocal8Bit();
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    const bool whole = std::fwrite(bytes.constData(), 1, size, stream) == size;
    return std::fflush(stream) == 0 && whole;
}
} // namespace

// Whether stderr is a terminal is decided once here; progress stays silent otherwise.
StandardConsole::StandardConsole()
    : terminal_(::isatty(STDERR_FILENO) == 1) {}

bool StandardConsole::print(const QString& text) {
    return write(stdout, terminalText(text, kTableLineEnds));
}

void StandardConsole::report(const QString& text) {
    clearProgress();
    write(stderr, terminalText(text, kMessageLineEnds));
}

void StandardConsole::progress(const QString& line) {
    if (!terminal_)
        return;
    clearProgress();
    if (line.isEmpty())
        return;
    // No line end is written, so the cursor stays on this line and clearProgress can erase it.
    const QByteArray bytes = terminalText(line, QString()).toLocal8Bit();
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
