#include "cli/command_line.h"
#include "cli/table_output.h"

#include <gtest/gtest.h>

namespace {
// What --csv prints for a spreadsheet: no byte order mark, and a cell that would run as a formula
// stays text while numbers stay numbers.
TEST(CsvOutput, NoByteOrderMarkAndNoFormulas) {
    const QList<QStringList> rows = {
        {"Kreis", "Wert", "Bezeichnung"}, {"1 A", "-5", "=1+2"}, {"1 B", "-", "@Foyer"}};
    EXPECT_EQ(tableText(rows, true),
              QStringLiteral("Kreis;Wert;Bezeichnung\r\n1 A;-5;'=1+2\r\n1 B;-;'@Foyer\r\n"));
}

TEST(CsvOutput, HelpSaysThereIsNoByteOrderMark) {
    for (const char* command : {"logbook", "measure"}) {
        const auto parsed = parseCommandLine({QLatin1String(command), "--help"}, QString());
        const auto* help = std::get_if<ImmediateExit>(&parsed);
        ASSERT_TRUE(help) << command;
        EXPECT_TRUE(help->text.contains("--csv als CSV (Semikolon, UTF-8,")) << help->text.toStdString();
        EXPECT_TRUE(help->text.contains("ohne Byte-Order-Mark)")) << help->text.toStdString();
    }
}
} // namespace
