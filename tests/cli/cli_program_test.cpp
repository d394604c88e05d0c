/*
 * Runs the command-line tool as a separate process against a simulated central unit and checks its
 * exit status, its messages on stdout and stderr, the files it writes or leaves alone, and what
 * the unit holds afterwards. Most tests loop over a case table and start a fresh simulator for
 * each case, so that no fault or half-written state carries over between cases. The exit statuses
 * checked are 0 for success, 1 when the unit answers wrongly or not at all, 2 for bad arguments,
 * files or codes found before any contact, and 3 when the port or line fails.
 */
#include "cli/transfer_sizes.h"
#include "cli_harness.h"
#include "core/files/logbook_file.h"
#include "support/raw_link.h"
#include "support/simulator_process.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

// sonvero-cli as a user runs it, against the simulated central unit on a pseudo-terminal: exit status,
// the files it writes or leaves alone, its messages, and what lands in the unit.
namespace {
const QString kLevel4 = QString::fromLatin1(demo::kLevel4Code);
const QString kLevel3 = QString::fromLatin1(demo::kLevel3Code);

// Puts the simulator's link path in front of the command as the port, so each case names only its
// command and options.
QStringList onPort(const SimulatorProcess& simulator, const QStringList& arguments) {
    return QStringList{QStringLiteral("--port"), simulator.linkPath()} + arguments;
}

// saveWholeFile yields a false value on success; any other result fails the test and reports the
// path.
void writeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_FALSE(saveWholeFile(path, bytes)) << path.toStdString();
}

TEST(CliProgram, ReadSavesWhatTheUnitSendsByteForByte) {
    // Arbitrary bytes everywhere, so that any address the tool unpacks and packs on the way to the
    // file shows if it does not come back unchanged.
    SystemImage unitImage{"systemdaten"};
    // A fixed seed keeps the random image the same on every run, so a failure can be reproduced.
    std::mt19937 random(20240611);
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
        unitImage(address) = static_cast<std::uint8_t>(random() & 0xFF);
    QTemporaryDir folder;
    const QString unitFile = folder.filePath(QStringLiteral("zentrale.cfg"));
    writeFile(unitFile, config_file::format(unitImage));

    SimulatorProcess simulator({QStringLiteral("--image"), unitFile});
    ASSERT_TRUE(simulator.started());
    const QString out = folder.filePath(QStringLiteral("gelesen.cfg"));
    const ProgramRun run =
        runProgram(onPort(simulator, {QStringLiteral("read"), QStringLiteral("-o"), out}), kLevel4);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::optional<SystemImage> saved = imageInFile(out);
    ASSERT_TRUE(saved);
    // Only the range the unit sends, from the first file address to the end of the switching
    // times, must equal the unit's bytes.
    EXPECT_EQ(differences(*saved, unitImage, layout::kFileFirst, layout::kSwitchingTimesLast), QList<int>{});
    // The unit never sends the rest; the tool does not make it up.
    EXPECT_EQ(differences(*saved, SystemModel().systemdaten, layout::kSwitchingTimesLast + 1), QList<int>{});
}

TEST(CliProgram, LogbookIsShownDecodedAndSavedInTheLogbookFormat) {
    SimulatorProcess simulator;
    ASSERT_TRUE(simulator.started());
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("zentrale.log"));
    const ProgramRun run =
        runProgram(onPort(simulator, {QStringLiteral("logbook"), QStringLiteral("--output"), out}), kLevel4);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(fileContent(out), logbook_file::format(demoInstallation().logbuchdaten));
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    // One heading, 20 logbook entries, and an empty string after the final newline, because split
    // keeps the trailing empty part.
    ASSERT_EQ(lines.size(), 1 + 20 + 1) << run.output.toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Logbuch  Datum    Zeit   Meldung ")))
        << lines.at(0).toStdString();
    // simplified collapses the column padding, so the row is compared word by word; index 6 is
    // entry 6 because the heading sits at index 0.
    EXPECT_EQ(lines.at(6).simplified(),
              QStringLiteral("6 7.1.25 14:05 Leitungs Fehler Ein 1 AmpUnit Linie 4 B offen"));
    // The entry count goes to stderr, which leaves stdout holding only the table.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("20 Einträge"))) << run.errors.toStdString();
}

TEST(CliProgram, TablesAsCsv) {
    struct Case {
        const char* command;
        int rows;
        QString heading;
        QStringList someRows;
    };
    const Case cases[] = {
        {"logbook",
         20,
         "Logbuch;Datum;Zeit;Meldung;Status;von ID;Typ;    ;Nr.;Index; ;Signal;Prio. ;Makro",
         {"1;6.1.25;08:05;Login;Ein; (CU) ;Control Unit;Zugangsebene;4;;;;;",
          "19;22.1.25;10:08;Leitungs Fehler;Ein;2;AmpUnit;Linie;12;A;Erdschluss;;;"}},
        // Circuits A of zones 1..96 and B of zones 1..32 are measured; 4 B is an open circuit.
        {"measure",
         128,
         "Kreis;Referenz (Z/Ohm);Aktuell (Z/Ohm);Toleranz in %;1-kHz  (Z/Ohm);Leistung in Watt",
         {"1 A;187;186;20;188;53", "4 B;670;-;30;671;15", "96 A;452;451;20;457;22"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SimulatorProcess simulator;
        ASSERT_TRUE(simulator.started());
        const ProgramRun run =
            runProgram(onPort(simulator, {QLatin1String(c.command), QStringLiteral("--csv")}), kLevel4);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // CSV rows end in CRLF; as above, the count is the heading, the rows, and one trailing
        // empty part.
        const QStringList lines = run.output.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 1 + c.rows + 1) << run.output.toStdString();
        EXPECT_EQ(lines.first(), c.heading);
        // Each sample row must match one whole output line exactly, not just a part of a line.
        for (const QString& row : c.someRows)
            EXPECT_TRUE(lines.contains(row)) << row.toStdString();
    }
}

TEST(CliProgram, AFailedReadLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        QStringList faults;
        const char* command;
        QString code;
        int exitCode;
        const char* message;
    };
    // Faults in the unit's answers give status 1, and a lost line gives 3; every case uses an
    // output file that already exists.
    const Case cases[] = {
        {"system data with a bad checksum", {"--corrupt", "225"}, "read", kLevel4, 1, "Systemdatenfehler"},
        {"switching times with a bad checksum",
         {"--corrupt", "228"},
         "read",
         kLevel4,
         1,
         "Gonzeiten Fehlerhaft!"},
        {"logbook with a bad checksum",
         {"--corrupt", "226"},
         "logbook",
         kLevel4,
         1,
         "Logbuch Daten Fehlerhaft!"},
        {"system data cut by a pause", {"--gap-at", "20000"}, "read", kLevel4, 1, "nicht vollständig"},
        {"unknown code", {}, "read", QStringLiteral("123456"), 1, "Anmeldung abgelehnt: Code Fehler!"},
        {"unit gone mid-answer", {"--hangup-after", "20000"}, "read", kLevel4, 3, "abgebrochen"},
        // Bytes that never stop do not keep the tool waiting: the login is given up at its deadline.
        {"a device that never stops sending",
         {"--stream"},
         "read",
         kLevel4,
         1,
         "Die Zentrale antwortet nicht auf die Anmeldung."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatorProcess simulator(c.faults);
        ASSERT_TRUE(simulator.started());
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("anlage.cfg"));
        // This content must survive each failure byte for byte, so the tool may only replace the
        // file once the read has fully succeeded.
        writeFile(out, "bisher\r\n");
        const ProgramRun run =
            runProgram(onPort(simulator, {QLatin1String(c.command), QStringLiteral("-o"), out}), c.code);
        // The stream case relies on the login deadline; without it the run would never finish.
        ASSERT_TRUE(run.finished) << "no hang";
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        EXPECT_EQ(fileContent(out), QByteArray("bisher\r\n"));
        // The folder must still hold only the original file, with no partly written file beside
        // it.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("anlage.cfg")})
            << "no temporary file left behind";
    }
}

// The simulated unit has room for one login and its answer and drops the line at the next byte: after
// a run that sent anything, the test's own login gets no answer.
TEST(CliProgram, NothingIsSentUntilArgumentsFilesAndCodeAreGood) {
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("gut.cfg"));
    writeFile(good, config_file::format(demoInstallation().systemdaten));
    QByteArray text = config_file::format(demoInstallation().systemdaten);
    const QString malformed = folder.filePath(QStringLiteral("kaputt.cfg"));
    // Adding a third number to one line makes the file malformed; the message must name that line.
    writeFile(malformed, QByteArray(text).replace(" 9000  ", " 9000  300 ")); // line 297: three numbers
    const QString cutShort = folder.filePath(QStringLiteral("kurz.cfg"));
    // Cutting the text before the first " 40000 " leaves a file that is well formed up to where it
    // stops but ends early.
    writeFile(cutShort, text.left(text.indexOf(" 40000 ")));
    const QString out = folder.filePath(QStringLiteral("neu.cfg"));

    struct Case {
        const char* name;
        QStringList arguments;
        std::optional<QString> code;
        int exitCode;
        const char* message;
        // The last two cases give their own port argument, or none at all, instead of the
        // simulator's.
        bool withPort = true;
    };
    const Case cases[] = {
        {"code too short", {"read", "-o", out}, QStringLiteral("44444"), 2, "sechs Ziffern"},
        {"code too long", {"read", "-o", out}, QStringLiteral("4444444"), 2, "sechs Ziffern"},
        {"no code and no terminal", {"read", "-o", out}, std::nullopt, 2, "SONVERO_CODE"},
        {"malformed file", {"write", malformed}, kLevel4, 2, "Zeile 297"},
        {"malformed file for one part", {"send-macros", malformed}, kLevel4, 2, "Zeile 297"},
        {"file ends early", {"write", cutShort}, kLevel4, 2, "Es wird nichts gesendet"},
        {"file missing",
         {"write", folder.filePath(QStringLiteral("fehlt.cfg"))},
         kLevel4,
         2,
         "nicht gefunden"},
        {"nowhere to save",
         {"read", "-o", folder.filePath(QStringLiteral("fehlt/neu.cfg"))},
         kLevel4,
         2,
         "Verzeichnis"},
        {"unknown option", {"reset", "--force"}, kLevel4, 2, "Unbekannte Option"},
        {"no port", {"reset"}, kLevel4, 2, "SONVERO_PORT", false},
        {"port that is not there",
         {"--port", folder.filePath(QStringLiteral("tty")), "reset"},
         kLevel4,
         3,
         "Schnittstelle prüfen!",
         false},
    };
    const QByteArray login = frames::loginFrame(kLevel4);
    // The hang-up count is sized from the test's own login and the control answer, so the check
    // below still fits on the line only if the tool sent nothing first.
    const qsizetype oneLogin = login.size() + frames::responseFrameLength(frames::befehl_steuer) + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatorProcess simulator({QStringLiteral("--hangup-after"), QString::number(oneLogin)});
        ASSERT_TRUE(simulator.started());
        // The code is passed to runProgram as given; std::nullopt provides none, which gives the
        // message that names SONVERO_CODE.
        const ProgramRun run = runProgram(c.withPort ? onPort(simulator, c.arguments) : c.arguments, c.code);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        RawLink link;
        ASSERT_TRUE(link.open(simulator.linkPath())) << "the unit got a byte";
        // The test's own login must still get its answer; had the tool sent any byte, the unit
        // would already have dropped the line.
        EXPECT_EQ(link.statusFor(login), 4) << "the unit got a byte";
        // No case gets as far as saving, so the output file must never come into being.
        EXPECT_FALSE(QFileInfo::exists(out));
    }

    // A line that drops at the first byte notices a run that sends: the login drops it, and the tool
    // ends with 3.
    SimulatorProcess simulator({QStringLiteral("--hangup-after"), QStringLiteral("1")});
    ASSERT_TRUE(simulator.started());
    // A good file passes every check, so the tool logs in, the line drops at that first byte, and
    // the tool ends with 3.
    const ProgramRun run = runProgram(onPort(simulator, {QStringLiteral("write"), good}), kLevel4);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 3) << run.errors.toStdString();
    // The simulator exiting confirms that it did receive a byte.
    EXPECT_TRUE(simulator.waitForExit(5000));
}

TEST(CliProgram, LoginCodeIsSixDigitsAndNeverShown) {
    struct Case {
        QString code;
        int exitCode;
        const char* message;
    };
    // The unit's level-4 code is 404404. A character that is no digit would go out as 0 and might
    // count as a failed attempt at the unit, so the tool sends no such code.
    const Case cases[] = {
        {QStringLiteral("404404"), 0, "Logbuch zurückgesetzt"},
        {kLevel3, 0, "Es gibt eine neue Firmware für diese Anlage!"},
        {kLevel4, 1, "Anmeldung abgelehnt"},
        {QStringLiteral("4x44y4"), 2, "Der Code muss aus genau sechs Ziffern bestehen."},
        {QStringLiteral("4044ab"), 2, "Der Code muss aus genau sechs Ziffern bestehen."},
        {QStringLiteral("abcdef"), 2, "Der Code muss aus genau sechs Ziffern bestehen."},
        {QStringLiteral("      "), 2, "Der Code muss aus genau sechs Ziffern bestehen."},
        {QStringLiteral("40440"), 2, "Der Code muss aus genau sechs Ziffern bestehen."},
        {QStringLiteral("40440 "), 2, "Der Code muss aus genau sechs Ziffern bestehen."},
        {QStringLiteral("4044044"), 2, "Der Code muss aus genau sechs Ziffern bestehen."},
        {QStringLiteral("٤٠٤٤٠٤"), 2,
         "Der Code muss aus genau sechs Ziffern bestehen."}, // Arabic-Indic digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // The simulator's level-4 code is set to 404404, so the demo level-4 code is refused and
        // status 1 is expected.
        SimulatorProcess simulator({QStringLiteral("--code4"), QStringLiteral("404404")});
        ASSERT_TRUE(simulator.started());
        const ProgramRun run = runProgram(onPort(simulator, {QStringLiteral("reset-logbook")}), c.code);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        // A code of only spaces is skipped, because spaces appear in any message text.
        if (!c.code.trimmed().isEmpty()) {
            // The code must appear neither in stderr nor in stdout, whether the login succeeded or
            // failed.
            EXPECT_FALSE(run.errors.contains(c.code) || run.output.contains(c.code));
        }
        if (c.exitCode == 2) {
            // Codes rejected with status 2 must leave the simulator without a single received
            // frame.
            EXPECT_EQ(receivedFrames(simulator), "");
        }
    }
}

TEST(CliProgram, EachSingleTransferLandsOnlyItsPart) {
    // Every byte of the file differs from the unit's, so anything sent beyond the part shows.
    SystemImage changed = demoInstallation().systemdaten;
    // Adding 1 and casting to uint8_t wraps 0xFF round to 0, so every byte still differs from the
    // original.
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
        changed(address) = static_cast<std::uint8_t>(changed(address) + 1);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("geaendert.cfg"));
    writeFile(file, config_file::format(changed));

    struct Case {
        const char* command;
        int first;
        int last;
        QStringList faults;
        int exitCode;
    };
    const Case cases[] = {
        {"send-macros", layout::kMacrosFirst, layout::kMacrosLast, {}, 0},
        {"send-groups", layout::kGroupsFirst, layout::kGroupAreaLast, {}, 0},
        {"send-times", layout::kSwitchingTimesFirst, layout::kSwitchingTimesLast, {}, 0},
        {"send-tolerances", layout::kToleranceBase + 1, layout::kToleranceBase + layout::kCircuits, {}, 0},
        // Refused by the unit: reported, and nothing is taken over.
        {"send-groups", 0, -1, {"--nak-at", "1"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SimulatorProcess simulator(c.faults);
        ASSERT_TRUE(simulator.started());
        const ProgramRun run = runProgram(onPort(simulator, {QLatin1String(c.command), file}), kLevel4);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        // The expected image starts as the unit's own data, and only the command's part is taken
        // from the file.
        SystemImage expected = demoInstallation().systemdaten;
        for (int address = c.first; address <= c.last; ++address)
            expected(address) = changed(address);
        const std::optional<SystemImage> dumped = simulator.dumpedImage();
        ASSERT_TRUE(dumped);
        // An empty list means the dumped unit equals the expected image at every address.
        EXPECT_EQ(differences(*dumped, expected), QList<int>{});
    }
}

TEST(CliProgram, ControlCommandsAreAcknowledged) {
    // Each control command gets a fresh simulator and must end with 0, meaning the unit
    // acknowledged it.
    for (const char* command : {"set-clock", "reset", "reset-logbook"}) {
        SCOPED_TRACE(command);
        SimulatorProcess simulator;
        ASSERT_TRUE(simulator.started());
        const ProgramRun run = runProgram(onPort(simulator, {QLatin1String(command)}), kLevel4);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
}
} // namespace
