/*
 * Checks the tool's comparisons end to end: `diff` between two saved files, and `verify` and
 * `write --verify` against a simulated unit started from a chosen image. Images come from
 * writtenDemo and are saved into the fixture's temporary folder by saved(). Single bytes are
 * changed to make known differences, and the tests then match exit codes, the CSV or aligned table
 * and the closing message.
 */
#include "cli/cli.h"
#include "cli_harness.h"
#include "core/protocol/sent_areas.h"
#include "support/scaled_timeline.h"
#include "support/simulator_process.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// "diff" on two files, and "verify" and "write --verify" against the simulated unit: exit 0 when
// equal, 4 with the differing fields named, 2 for a file that cannot be read.
namespace {
const QString kLevel4 = QString::fromLatin1(demo::kLevel4Code);
// 34544 + 64 * 2 = 34672, the address the expected rows give for the Typ of Unit 3.
constexpr int kUnit3Type = 34544 + 64 * 2;
constexpr int kSpeedUp = 10;

// The demo installation as the unit holds it after "Systemdaten schreiben" wrote it.
SystemImage writtenDemo() {
    return sent_areas::asSent(demoInstallation().systemdaten);
}

class CliCompare : public ::testing::Test {
protected:
    // Writes the image as a configuration file under name in the folder; saveWholeFile returns a
    // false value on success.
    QString saved(const SystemImage& image, const QString& name) {
        const QString path = folder.filePath(name);
        EXPECT_FALSE(saveWholeFile(path, config_file::format(image))) << path.toStdString();
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(CliCompare, DiffNamesTheDifferingFieldsUnderBothFileNames) {
    SystemImage changed = writtenDemo();
    changed(kUnit3Type) = 2;
    // 43792 + 64 = 43856, the address the expected row gives for that field.
    changed(43792 + 16 * 4) = 8; // macro 5, "1. Aktion"
    const QString a = saved(writtenDemo(), QStringLiteral("a.cfg"));
    const QString b = saved(changed, QStringLiteral("b.cfg"));

    const ProgramRun csv = runProgram({QStringLiteral("diff"), a, b, QStringLiteral("--csv")}, std::nullopt);
    ASSERT_TRUE(csv.finished);
    EXPECT_EQ(csv.exitCode, 4) << csv.errors.toStdString();
    // CSV rows end in CR LF, so splitting leaves an empty last element; the header names both
    // files as the value columns.
    EXPECT_EQ(csv.output.split(QStringLiteral("\r\n")),
              (QStringList{QStringLiteral("Fenster;Datensatz;Feld;Adressen;%1;%2").arg(a, b),
                           "AMP Unit;Unit 3;Typ;34672;Amp Unit;Relais Unit",
                           "Makros;Makro 5;1. Aktion;43856;3-Relais ein/aus;8-Schaltzeiten ein/aus", ""}));
    EXPECT_TRUE(csv.errors.contains(QStringLiteral("2 Unterschiede."))) << csv.errors.toStdString();

    const ProgramRun aligned = runProgram({QStringLiteral("diff"), a, b}, std::nullopt);
    EXPECT_EQ(aligned.exitCode, 4);
    // Without --csv the table is padded; once empty lines are dropped there is a header and the
    // two rows, and simplified() collapses the padding for the comparison.
    const QStringList lines = aligned.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << aligned.output.toStdString();
    EXPECT_EQ(lines[1].simplified(), QStringLiteral("AMP Unit Unit 3 Typ 34672 Amp Unit Relais Unit"));

    struct Case {
        QStringList files;
        int exitCode;
        const char* message;
    };
    // Identical files give 0; a missing second file or a single file gives 2; none of them prints
    // any output.
    const Case cases[] = {
        {{a, a}, 0, "Keine Unterschiede."},
        {{a, folder.filePath(QStringLiteral("fehlt.cfg"))}, 2, "nicht gefunden"},
        {{a}, 2, "Genau zwei Konfigurationsdateien"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(QStringList{QStringLiteral("diff")} + c.files, std::nullopt);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    }
}

TEST_F(CliCompare, VerifyComparesTheUnitWhereTheWriteWritesAndNamesWhatDiffers) {
    const QString file = saved(writtenDemo(), QStringLiteral("anlage.cfg"));
    struct Case {
        const char* change;
        int address;
        int exitCode;
        QString row; // the differing field, as the table names it
    };
    const Case cases[] = {
        {"nothing", 0, 0, {}},
        {"AMP unit 3", kUnit3Type, 4, "AMP Unit Unit 3 Typ 34672 Amp Unit Relais Unit"},
        {"a byte the unit only reports", 8800, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SystemImage unit = writtenDemo();
        // With no expected row the byte is incremented, a change verify must not report; otherwise
        // it becomes 2, shown as Relais Unit.
        if (c.address != 0)
            unit(c.address) = static_cast<std::uint8_t>(c.row.isEmpty() ? unit(c.address) + 1 : 2);
        // The simulator starts from this changed image instead of the demo installation.
        SimulatorProcess simulator({QStringLiteral("--image"), saved(unit, QStringLiteral("zentrale.cfg"))});
        ASSERT_TRUE(simulator.started());
        const ProgramRun run = runProgram(
            {QStringLiteral("--port"), simulator.linkPath(), QStringLiteral("verify"), file}, kLevel4);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        const QStringList lines = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (c.row.isEmpty()) {
            EXPECT_TRUE(lines.isEmpty()) << run.output.toStdString();
            EXPECT_TRUE(
                run.errors.contains(QStringLiteral("Keine Unterschiede: Die Zentrale enthält die Daten")))
                << run.errors.toStdString();
            continue;
        }
        // A difference prints a header naming the unit as read at some time, then the one
        // differing row.
        ASSERT_EQ(lines.size(), 2) << run.output.toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("Zentrale (gelesen "))) << lines[0].toStdString();
        EXPECT_EQ(lines[1].simplified(), c.row);
    }
}

TEST_F(CliCompare, WriteWithVerifyFindsTheUnitHoldingTheFile) {
    // Every byte differs from what the unit held before, so that a written area the check left out or
    // one it wrongly took in would show.
    SystemImage image = demoInstallation().systemdaten;
    // Every byte in kFileFirst..kLastAddress goes up by one, with the cast wrapping 255 to 0, so
    // no address keeps its earlier value.
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
        image(address) = static_cast<std::uint8_t>(image(address) + 1);
    const QString file = saved(image, QStringLiteral("anlage.cfg"));
    SimulatorProcess simulator;
    ASSERT_TRUE(simulator.started());
    ScaledTimeline timeline(kSpeedUp);
    RecordingConsole console;
    CliContext context{timeline, console, [] { return std::optional<QString>(kLevel4); }, {}};
    const ExitStatus status = runCli({QStringLiteral("--port"), simulator.linkPath(), QStringLiteral("write"),
                                      file, QStringLiteral("--verify")},
                                     context);
    // The messages come from the in-process console; the output must stay empty because nothing
    // differs.
    EXPECT_EQ(status, ExitStatus::Success) << console.errors.join('\n').toStdString();
    EXPECT_TRUE(console.errors.contains(QStringLiteral("Systemdaten gesendet")));
    EXPECT_TRUE(console.errors.contains(
        QStringLiteral("Keine Unterschiede: Die Zentrale enthält die Daten von „%1“.").arg(file)))
        << console.errors.join('\n').toStdString();
    EXPECT_TRUE(console.output.isEmpty());
}
} // namespace
