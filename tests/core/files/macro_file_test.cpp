/*
 * Tests the macro text file, which holds fields one to four of macros one to kMacrosInFile, each
 * line led by the macro number. format and save write it. read and parse take a current Macros
 * value and change only the cells the file holds. A malformed or short text yields a LoadError
 * naming the file and the line. withLine builds each bad text from a good one by swapping or
 * dropping one line.
 */
#include "core/files/macro_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using macro_file::Macros;

// Every cell differs from its neighbours, both ends of the byte range occur.
Macros patterned() {
    Macros macros("makrodaten");
    for (int m = 0; m <= Macros::rows; ++m)
        for (int f = 0; f <= Macros::cols; ++f)
            macros(m, f) = static_cast<std::uint8_t>((m + 40 * f) % 256);
    macros(1, 1) = 255;
    macros(250, 4) = 0;
    return macros;
}

// The text with line k (1-based) replaced; an empty replacement drops the line.
QByteArray withLine(const QByteArray& text, int k, const QByteArray& line) {
    // The pieces keep their CR, so a replacement line brings its own. The empty piece after the
    // last LF stays, and join restores the final line end.
    QList<QByteArray> lines = text.split('\n');
    if (line.isEmpty())
        lines.removeAt(k - 1);
    else
        lines[k - 1] = line;
    return lines.join('\n');
}

QString errorOf(const QByteArray& text) {
    // Parses against a fresh Macros value; an empty result means parsing succeeded.
    const auto result = macro_file::parse(text, Macros("makrodaten"), QStringLiteral("anlage.makro"));
    const auto* error = std::get_if<macro_file::LoadError>(&result);
    return error ? error->message : QString();
}

TEST(MacroFile, HoldsFieldsOneToFourOfMacrosOneTo250) {
    const Macros macros = patterned();
    const QByteArray text = macro_file::format(macros);
    const QList<QByteArray> lines = text.split('\n');
    // There is one more piece than lines because of the empty piece after the last LF.
    ASSERT_EQ(lines.size(), macro_file::kMacrosInFile + 1) << "250 lines, each ended by CR LF";
    EXPECT_EQ(lines.at(0), QByteArray(" 1  255  81  121  161 \r"));
    EXPECT_EQ(lines.at(249), QByteArray(" 250  34  74  114  0 \r"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("anlage.makro"));
    ASSERT_FALSE(macro_file::save(macros, path));
    const Macros other("makrodaten");
    const auto read = macro_file::read(path, other);
    ASSERT_TRUE(std::holds_alternative<Macros>(read));
    const Macros& back = std::get<Macros>(read);
    for (int m = 1; m <= macro_file::kMacrosInFile; ++m)
        for (int f = 1; f <= 4; ++f)
            ASSERT_EQ(back(m, f), macros(m, f)) << m << "," << f;
}

TEST(MacroFile, ReadingLeavesTheFieldsAndMacrosTheFileDoesNotHold) {
    QByteArray text;
    for (int m = 1; m <= macro_file::kMacrosInFile; ++m)
        text += QByteArray::number(m) + ",1,  2,3          4\n"; // commas, runs of blanks, LF only
    const Macros current = patterned();
    const auto result = macro_file::parse(text, current, QStringLiteral("alt.makro"));
    ASSERT_TRUE(std::holds_alternative<Macros>(result));
    const Macros& macros = std::get<Macros>(result);
    EXPECT_EQ(macros(250, 1), 1);
    EXPECT_EQ(macros(250, 4), 4);
    // Fields 5 to 16 and macros 251 to 255 lie outside the file, so they must come through from
    // current unchanged.
    for (int f = 5; f <= 16; ++f)
        EXPECT_EQ(macros(7, f), current(7, f)) << f;
    for (int m = 251; m <= 255; ++m)
        EXPECT_EQ(macros(m, 1), current(m, 1)) << m;
}

TEST(MacroFile, AMalformedFileIsRefusedWithItsLine) {
    const QByteArray good = macro_file::format(patterned());
    const std::pair<QByteArray, QString> cases[] = {
        {withLine(good, 1, " 1  256  0  0  0 \r"), QStringLiteral("Zeile 1")},
        {withLine(good, 2, " 2  1  2x  0  0 \r"), QStringLiteral("Zeile 2")},
        {withLine(good, 3, " 3  1  2  3 \r"), QStringLiteral("Zeile 3")},
        {withLine(good, 4, " 4  1  -1  3  0 \r"), QStringLiteral("Zeile 4")},
        {withLine(good, 250, {}), QStringLiteral("Zeile 250")},
        {QByteArray(), QStringLiteral("Zeile 1")},
    };
    for (const auto& [text, line] : cases) {
        const QString message = errorOf(text);
        EXPECT_TRUE(message.contains(QStringLiteral("anlage.makro")) && message.contains(line))
            << message.toStdString() << " / expected " << line.toStdString();
    }
}
} // namespace
