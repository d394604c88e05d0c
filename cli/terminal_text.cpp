/*
 * Escapes control characters and foreign-byte markers, one character at a time.
 */
#include "cli/terminal_text.h"

#include "cli/native_names.h"

namespace {
bool isControl(QChar c) {
    const char16_t code = c.unicode();
    // Covers C0 controls, DEL and the C1 range 0x80 to 0x9F.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

QString escaped(unsigned byte) {
    return QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}
} // namespace

QString terminalText(const QString& text, const QString& kept) {
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        // Foreign bytes are tested first, so a marker shows its own byte; for example, U+DCE9
        // becomes \xE9.
        if (const std::optional<std::uint8_t> byte = native_names::foreignByte(c))
            shown += escaped(*byte);
        else if (isControl(c) && !kept.contains(c))
            shown += escaped(c.unicode());
        else
            shown += c;
    }
    return shown;
}
