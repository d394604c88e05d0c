#include "cli/native_names.h"
#include "cli/terminal_text.h"

#include <gtest/gtest.h>

namespace {
// Whatever bytes a name is made of, they come back as they were; UTF-8 reads as the text it is.
TEST(NativeNames, EveryByteSequenceComesBackAsItWas) {
    struct Case {
        QByteArray bytes;
        QString shown; // as a terminal gets it
        bool foreign;  // holds bytes that are no UTF-8
    };
    const Case cases[] = {
        {"anlage.cfg", QStringLiteral("anlage.cfg"), false},
        {"M\xc3\xbcller/\xe2\x82\xac.cfg", QStringLiteral("Müller/€.cfg"), false},
        {"\xf0\x9f\x94\x94", QStringLiteral("\U0001F514"), false},
        {"m\xfcller.cfg", QStringLiteral("m\\xFCller.cfg"), true},          // Latin-1
        {"\xc0\xaf", QStringLiteral("\\xC0\\xAF"), true},                   // the long form of "/"
        {"\xed\xa0\x80", QStringLiteral("\\xED\\xA0\\x80"), true},          // an encoded surrogate
        {"\xe2\x82", QStringLiteral("\\xE2\\x82"), true},                   // cut short
        {"\xf4\x90\x80\x80", QStringLiteral("\\xF4\\x90\\x80\\x80"), true}, // beyond U+10FFFF
        {"a\x1b[2Jb", QStringLiteral("a\\x1B[2Jb"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const QString decoded = native_names::decoded(c.bytes);
        EXPECT_EQ(native_names::encoded(decoded), c.bytes);
        EXPECT_EQ(native_names::hasForeignBytes(decoded), c.foreign);
        EXPECT_EQ(terminalText(decoded, QStringLiteral("\n")), c.shown);
    }
}

TEST(TerminalText, ControlCharactersAreShownEscapedButTheLineEndsKept) {
    const QString text = QStringLiteral("Zeile 1\r\n\x07\x7f") + QChar(0x9B) + QStringLiteral("\tÄ\n");
    EXPECT_EQ(terminalText(text, QStringLiteral("\r\n")),
              QStringLiteral("Zeile 1\r\n\\x07\\x7F\\x9B\\x09Ä\n"));
    EXPECT_EQ(terminalText(text, QStringLiteral("\n")),
              QStringLiteral("Zeile 1\\x0D\n\\x07\\x7F\\x9B\\x09Ä\n"));
}
} // namespace
