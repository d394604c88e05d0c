/*
 * Checks that parseCommandLine turns an argument list into either an Invocation to run or an
 * ImmediateExit with a text and a status, and that progressLine draws a transfer as one line of
 * fixed width. The helper invocation treats an early exit as a test failure and yields the
 * Invocation. The helper immediateExit yields only the early exit, and it always passes a default
 * port, so a missing port never causes one. The tables then fix each command with its file, the
 * csv and backup flags, which port wins, every usage error, the help texts and the arithmetic of
 * the progress bar.
 */
#include "cli/command_line.h"
#include "cli/transfer_progress.h"

#include <gtest/gtest.h>

namespace {
// defaultPort plays the value the environment would supply. An early exit is reported with its own
// text, so a failing case shows the parser's message, and the empty optional tells the caller to
// stop.
std::optional<Invocation> invocation(const QStringList& arguments, const QString& defaultPort = {}) {
    const auto parsed = parseCommandLine(arguments, defaultPort);
    if (const auto* done = std::get_if<ImmediateExit>(&parsed)) {
        ADD_FAILURE() << done->text.toStdString();
        return std::nullopt;
    }
    return std::get<Invocation>(parsed);
}

// Returns the early exit if the parse ended in one, and nothing otherwise; callers assert that it
// is there.
std::optional<ImmediateExit> immediateExit(const QStringList& arguments) {
    const auto parsed = parseCommandLine(arguments, QStringLiteral("/dev/ttyUSB0"));
    if (const auto* done = std::get_if<ImmediateExit>(&parsed))
        return *done;
    return std::nullopt;
}

// Each command word maps to its Command. read and logbook take the file from -o or --output=,
// while write and the send- commands take it from their single positional argument. Commands
// without a file leave it empty, and so does logbook without -o.
TEST(CommandLine, EveryCommandByItsNameWithItsFile) {
    struct Case {
        QStringList arguments;
        Command command;
        QString file;
    };
    const Case cases[] = {
        {{"ports"}, Command::Ports, {}},
        {{"read", "-o", "a.cfg"}, Command::Read, "a.cfg"},
        {{"write", "b.cfg"}, Command::Write, "b.cfg"},
        {{"logbook", "--output=c.log"}, Command::Logbook, "c.log"},
        {{"logbook"}, Command::Logbook, {}},
        {{"measure"}, Command::Measure, {}},
        {{"send-macros", "d.cfg"}, Command::SendMacros, "d.cfg"},
        {{"send-groups", "e.cfg"}, Command::SendGroups, "e.cfg"},
        {{"send-times", "f.cfg"}, Command::SendTimes, "f.cfg"},
        {{"send-tolerances", "g.cfg"}, Command::SendTolerances, "g.cfg"},
        {{"set-clock"}, Command::SetClock, {}},
        {{"reset"}, Command::Reset, {}},
        {{"reset-logbook"}, Command::ResetLogbook, {}},
        {{"backups"}, Command::Backups, {}},
    };
    for (const Case& c : cases) {
        const std::optional<Invocation> parsed = invocation(c.arguments);
        ASSERT_TRUE(parsed) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed->command, c.command) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed->file, c.file) << c.arguments.join(' ').toStdString();
    }
}

// --csv is accepted after logbook, measure and backups, is off unless given, and does not disturb
// an -o that follows it.
TEST(CommandLine, TablesAsCsvOnRequest) {
    const std::pair<QStringList, bool> cases[] = {
        {{"logbook"}, false},         {{"logbook", "--csv", "-o", "c.log"}, true},
        {{"measure", "--csv"}, true}, {{"measure"}, false},
        {{"backups", "--csv"}, true},
    };
    for (const auto& [arguments, csv] : cases) {
        const std::optional<Invocation> parsed = invocation(arguments);
        ASSERT_TRUE(parsed) << arguments.join(' ').toStdString();
        EXPECT_EQ(parsed->csv, csv) << arguments.join(' ').toStdString();
    }
    EXPECT_EQ(invocation({"logbook", "--csv", "-o", "c.log"})->file, "c.log");
}

// Backups are on by default for read and write, and --no-backup turns them off whether it stands
// before or after the file.
TEST(CommandLine, BackupsUnlessTurnedOff) {
    const std::pair<QStringList, bool> cases[] = {
        {{"read", "-o", "a.cfg"}, true},
        {{"read", "--no-backup", "-o", "a.cfg"}, false},
        {{"write", "a.cfg"}, true},
        {{"write", "a.cfg", "--no-backup"}, false},
    };
    for (const auto& [arguments, backup] : cases) {
        const std::optional<Invocation> parsed = invocation(arguments);
        ASSERT_TRUE(parsed) << arguments.join(' ').toStdString();
        EXPECT_EQ(parsed->backup, backup) << arguments.join(' ').toStdString();
    }
}

// --port wins over the default, whether spaced or joined with =, and whether it stands before or
// after the command. With neither, the port is an empty string and the parse still succeeds.
TEST(CommandLine, PortFromTheOptionBeforeTheEnvironment) {
    EXPECT_EQ(invocation({"--port", "/dev/ttyS1", "reset"}, "/dev/ttyUSB0")->port, "/dev/ttyS1");
    EXPECT_EQ(invocation({"read", "-o", "a.cfg", "--port=/tmp/cu"}, "/dev/ttyUSB0")->port, "/tmp/cu");
    EXPECT_EQ(invocation({"reset"}, "/dev/ttyUSB0")->port, "/dev/ttyUSB0");
    EXPECT_EQ(invocation({"reset"})->port, QString());
}

// Every case must end early with BadInput, name its problem and point to --help. Options belong to
// particular commands, so --csv before the command, or -o after write, counts as unknown. An empty
// --port= counts as a missing value.
TEST(CommandLine, UsageErrorsSayWhatIsWrong) {
    const std::pair<QStringList, QString> cases[] = {
        {{}, "Kein Befehl"},
        {{"--port", "/dev/ttyS0"}, "Kein Befehl"},
        {{"lesen"}, "Unbekannter Befehl „lesen“"},
        {{"write"}, "Genau eine Konfigurationsdatei"},
        {{"write", "a.cfg", "b.cfg"}, "Genau eine Konfigurationsdatei"},
        {{"write", "-o", "a.cfg"}, "Unbekannte Option „-o“"},
        {{"read"}, "Die Zieldatei fehlt"},
        {{"read", "a.cfg"}, "Unerwartetes Argument „a.cfg“"},
        {{"read", "-o"}, "-o erwartet einen Dateinamen"},
        {{"read", "--csv", "-o", "a.cfg"}, "Unbekannte Option „--csv“"},
        {{"--csv", "measure"}, "Unbekannte Option „--csv“"},
        {{"measure", "a.csv"}, "Unerwartetes Argument „a.csv“"},
        {{"measure", "-o", "a.csv"}, "Unbekannte Option „-o“"},
        {{"logbook", "a.log"}, "Unerwartetes Argument „a.log“"},
        {{"reset", "now"}, "Unerwartetes Argument „now“"},
        {{"reset", "--force"}, "Unbekannte Option „--force“"},
        {{"reset", "--port"}, "--port erwartet"},
        {{"--port=", "reset"}, "--port erwartet"},
        {{"send-macros", "--no-backup", "a.cfg"}, "Unbekannte Option „--no-backup“"},
        {{"backups", "a.cfg"}, "Unerwartetes Argument „a.cfg“"},
    };
    for (const auto& [arguments, text] : cases) {
        const std::optional<ImmediateExit> done = immediateExit(arguments);
        ASSERT_TRUE(done) << arguments.join(' ').toStdString();
        EXPECT_EQ(done->status, ExitStatus::BadInput);
        EXPECT_TRUE(done->text.contains(text)) << done->text.toStdString();
        EXPECT_TRUE(done->text.contains("--help")) << "points to the help";
    }
}

// The overall help exits with Success and must list every command's usage line and both
// environment variables.
TEST(CommandLine, HelpForTheToolAndForEachCommand) {
    const std::optional<ImmediateExit> overall = immediateExit({"--help"});
    ASSERT_TRUE(overall);
    EXPECT_EQ(overall->status, ExitStatus::Success);
    for (const char* name :
         {"ports", "read -o DATEI.cfg", "write DATEI.cfg", "logbook [-o DATEI.log] [--csv]",
          "measure [--csv]", "send-macros", "send-groups", "send-times", "send-tolerances", "set-clock",
          "reset-logbook", "backups [--csv]", "SONVERO_CODE", "SONVERO_PORT"})
        EXPECT_TRUE(overall->text.contains(QLatin1String(name))) << name;

    // Help wins over everything else on the line, errors included.
    const std::optional<ImmediateExit> read = immediateExit({"read", "--help", "extra"});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, ExitStatus::Success);
    EXPECT_TRUE(read->text.contains("sonvero-cli [--port GERÄT] read -o DATEI.cfg [--no-backup]"))
        << read->text.toStdString();
    // Listing the backups needs no port and no code.
    const std::optional<ImmediateExit> backups = immediateExit({"backups", "--help"});
    ASSERT_TRUE(backups);
    EXPECT_TRUE(backups->text.startsWith("Aufruf: sonvero-cli backups [--csv]\n"))
        << backups->text.toStdString();
    EXPECT_FALSE(backups->text.contains("SONVERO_CODE")) << backups->text.toStdString();
}

// The line shows a bar of 20 cells, the percentage, the bytes and the time left at the average
// rate so far. For example, 26499 of 52998 bytes after 27 s is 50 %, or 10 cells, and the other
// half takes 0:27 at the same rate. 1000 of 4000 bytes after 40 s leaves 3000 bytes at 25 bytes/s,
// which is 120 s, shown as 2:00. With nothing done there is no rate yet, so the time shows -:--.
TEST(ProgressLine, BarPercentBytesAndTimeLeft) {
    struct Case {
        qint64 done, total, elapsedMs;
        const char* expected;
    };
    const Case cases[] = {
        {0, 52998, 3000, "[--------------------]   0 %  0/52998 Bytes  noch -:--  Lesen"},
        {26499, 52998, 27000, "[##########----------]  50 %  26499/52998 Bytes  noch 0:27  Lesen"},
        {1000, 4000, 40000, "[#####---------------]  25 %  1000/4000 Bytes  noch 2:00  Lesen"},
        // A frame sent again counts twice; the line still ends at the total.
        {60000, 52998, 50000, "[####################] 100 %  52998/52998 Bytes  noch 0:00  Lesen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(progressLine(c.done, c.total, c.elapsedMs, QStringLiteral("Lesen")),
                  QLatin1String(c.expected));
    // A label of 100 characters must not push the line past 79 characters.
    EXPECT_EQ(progressLine(1, 2, 1000, QString(100, QLatin1Char('x'))).size(), 79) << "one terminal line";
}
} // namespace
