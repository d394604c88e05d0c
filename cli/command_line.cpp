/*
 * Parses the tool's command line and builds all its help texts from one table of commands.
 * kCommands gives each command its name, file role, argument synopsis, one-line summary and own
 * help, and spec and findCommand look commands up in it. parseCommandLine walks the arguments
 * once, accepting each option only where the command allows it, then checks the file arguments
 * against the command's role. Help and usage errors come back as an ImmediateExit carrying the
 * status and the text to show.
 */
#include "cli/command_line.h"

#include "cli/report_command.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {
// One row of the command table. The three texts are UTF-8, and arguments may be an empty string.
struct CommandSpec {
    Command command;
    const char* name;
    FileRole file;
    const char* arguments;   // as shown in the synopsis
    const char* summary;     // one line in the overview
    const char* description; // the command's own help
};

// The order of these rows is the order of the commands in the overall help.
constexpr CommandSpec kCommands[] = {
    {Command::Ports, "ports", FileRole::None, "", "serielle Schnittstellen auflisten",
     "Listet die seriellen Schnittstellen dieses Rechners mit ihren Nummern auf. Eine Nummer\n"
     "kann statt des Gerätenamens bei --port stehen. Es wird nichts gesendet."},
    {Command::Read, "read", FileRole::Output, "-o DATEI.cfg [--no-backup]",
     "Schaltzeiten und Systemdaten lesen, als Konfiguration speichern",
     "Meldet sich an, liest die Schaltzeiten und die Systemdaten der Zentrale und speichert sie\n"
     "als Konfigurationsdatei. Die Datei wird nur geschrieben, wenn beide Antworten vollständig\n"
     "und mit richtiger Prüfsumme angekommen sind; eine vorhandene Datei bleibt sonst unverändert.\n"
     "Das Gelesene kommt außerdem als Sicherung in den Sicherungsordner (siehe \"backups\"),\n"
     "außer mit --no-backup."},
    {Command::Write, "write", FileRole::Input, "DATEI.cfg [--verify] [--no-backup]",
     "Konfiguration prüfen, anmelden und vollständig schreiben",
     "Prüft die ganze Konfigurationsdatei, meldet sich an und schreibt sie mit der vollständigen\n"
     "Folge \"Systemdaten schreiben\" in die Zentrale: Start, beide Einstellungsblöcke, alle\n"
     "Geräte, Makros, Gruppen, Schaltzeiten und Toleranzen, jeder Rahmen nach der Quittung des\n"
     "vorigen. Bei Zugangsebene 3 gehen die Verstärkerzeilen mit 53 statt 64 Bytes.\n"
     "Eine fehlerhafte oder unvollständige Datei wird abgewiesen, bevor etwas gesendet wird, ebenso\n"
     "eine, in der nicht jede Adresse von 8704 bis 65000 genau einmal und der Reihe nach steht.\n"
     "Ein Signal (Strg+C, SIGTERM) lässt den Rahmen auf der Leitung zu Ende gehen, sendet nichts\n"
     "mehr, meldet ab und nennt den Schritt; ein zweites beendet sofort.\n"
     "Mit --verify wird die Zentrale danach gelesen und verglichen wie bei \"verify\".\n"
     "Ist alles geschrieben, kommt das Geschriebene als Sicherung in den Sicherungsordner (siehe\n"
     "\"backups\"), außer mit --no-backup."},
    {Command::Logbook, "logbook", FileRole::OptionalOutput, "[-o DATEI.log] [--csv]",
     "Logbuch lesen und anzeigen, auch als Datei",
     "Meldet sich an, liest die 240 Einträge des Logbuchs und gibt die vorhandenen Einträge als\n"
     "Tabelle aus, wie das Fenster \"Logbuch\" sie zeigt; mit --csv als CSV (Semikolon, UTF-8,\n"
     "ohne Byte-Order-Mark).\n"
     "Mit -o werden sie außerdem als Logbuchdatei gespeichert (je Zeile die 16 Bytes eines\n"
     "Eintrags und seine Nummer). Die Datei wird nur geschrieben, wenn das Logbuch mit richtiger\n"
     "Prüfsumme angekommen ist."},
    {Command::Measure, "measure", FileRole::None, "[--csv]", "Messwerte und Toleranzen lesen und anzeigen",
     "Meldet sich an, liest die Impedanzen und Toleranzen der 512 Lautsprecherkreise und gibt die\n"
     "gemessenen Kreise als Tabelle aus, wie das Fenster \"Messwerte und Toleranzen\" sie zeigt,\n"
     "aber ohne die Bezeichnungen der Bereiche (sie kommen mit den Systemdaten, siehe \"read\");\n"
     "mit --csv als CSV (Semikolon, UTF-8, ohne Byte-Order-Mark)."},
    {Command::SendMacros, "send-macros", FileRole::Input, "DATEI.cfg", "nur die Makros senden",
     "Prüft die Konfigurationsdatei, meldet sich an und sendet nur ihre Makros."},
    {Command::SendGroups, "send-groups", FileRole::Input, "DATEI.cfg", "nur die Gruppen senden",
     "Prüft die Konfigurationsdatei, meldet sich an und sendet nur ihren Gruppenbereich."},
    {Command::SendTimes, "send-times", FileRole::Input, "DATEI.cfg", "nur die Schaltzeiten senden",
     "Prüft die Konfigurationsdatei, meldet sich an und sendet nur ihre Schaltzeiten."},
    {Command::SendTolerances, "send-tolerances", FileRole::Input, "DATEI.cfg", "nur die Toleranzen senden",
     "Prüft die Konfigurationsdatei, meldet sich an und sendet nur die Toleranzen der\n"
     "Lautsprecherkreise."},
    {Command::SetClock, "set-clock", FileRole::None, "", "Datum und Uhrzeit der Zentrale setzen",
     "Meldet sich an und stellt die Uhr der Zentrale auf Datum und Uhrzeit dieses Rechners."},
    {Command::Reset, "reset", FileRole::None, "", "die Anlage zurücksetzen",
     "Meldet sich an und setzt die Anlage zurück."},
    {Command::ResetLogbook, "reset-logbook", FileRole::None, "", "das Logbuch der Zentrale löschen",
     "Meldet sich an und setzt das Logbuch der Zentrale zurück."},
    {Command::Diff, "diff", FileRole::TwoInputs, "A.cfg B.cfg [--csv]",
     "zwei Konfigurationen Feld für Feld vergleichen",
     "Vergleicht zwei Konfigurationsdateien Feld für Feld und gibt die Unterschiede als Tabelle\n"
     "aus: Fenster, Datensatz, Feld, Adressen (erste Adresse oder erste-letzte) und was jede Datei\n"
     "dort zeigt, unter den Namen der beiden Dateien; mit --csv als CSV (Semikolon, UTF-8, ohne\n"
     "Byte-Order-Mark). Beide Dateien werden geprüft wie bei \"write\". Es wird nichts gesendet.\n"
     "\n"
     "Rückgabewerte:\n"
     "  0  die Dateien sind gleich\n"
     "  2  falscher Aufruf oder eine Datei, die sich nicht lesen lässt oder fehlerhaft ist\n"
     "  4  die Dateien unterscheiden sich"},
    {Command::Verify, "verify", FileRole::Input, "DATEI.cfg [--csv]",
     "prüfen, ob die Zentrale die Konfiguration enthält",
     "Prüft die Konfigurationsdatei, meldet sich an, liest die Schaltzeiten und die Systemdaten\n"
     "der Zentrale (ohne die Daten des Programms zu ändern) und vergleicht sie mit dem, was\n"
     "\"Systemdaten schreiben\" aus der Datei senden würde. Was die Zentrale nur meldet, wird nicht\n"
     "verglichen, bei Zugangsebene 3 auch nicht die Felder 54 bis 64 der Verstärkerzeilen.\n"
     "Unterschiede werden wie bei \"diff\" ausgegeben; Rückgabewert 4, wenn es welche gibt."},
    {Command::Backups, "backups", FileRole::None, "[--csv]", "die automatischen Sicherungen auflisten",
     "Listet die Sicherungen auf, die \"read\", \"write\" und der Manager nach jedem Lesen und\n"
     "jedem vollständigen Schreiben anlegen, die neueste zuerst: Datum, Art (gelesen, geschrieben,\n"
     "verworfen), Anlage (Objekt und Anlage/Projekt der Grunddaten) und Datei; mit --csv als CSV "
     "(Semikolon,\n"
     "UTF-8, ohne Byte-Order-Mark). Der Ordner ist ~/.local/share/Sonvero/Sicherungen oder der,\n"
     "den die Umgebungsvariable SONVERO_BACKUP_DIR nennt. Es wird nichts gesendet."},
};

const QString kProgram = QStringLiteral("sonvero-cli");

// Expects a row for every Command passed in; there is no not-found result.
const CommandSpec& spec(Command command) {
    return *std::find_if(std::begin(kCommands), std::end(kCommands),
                         [command](const CommandSpec& s) { return s.command == command; });
}

// Exact, case-sensitive match on the name, giving nullptr for anything else, for example "Read" or
// "read-all".
const CommandSpec* findCommand(const QString& name) {
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&name](const CommandSpec& s) { return name == QLatin1String(s.name); });
    return found == std::end(kCommands) ? nullptr : found;
}

// The commands that print a table on stdout, as aligned text or, with --csv, as CSV.
bool printsTable(Command command) {
    return command == Command::Logbook || command == Command::Measure || command == Command::Diff ||
           command == Command::Verify || command == Command::Backups;
}

// Only these commands accept --no-backup.
bool keepsBackups(Command command) {
    return command == Command::Read || command == Command::Write;
}

// For example, read gives "sonvero-cli [--port GERÄT] read -o DATEI.cfg [--no-backup]", while
// ports, which works offline and takes no arguments, gives just "sonvero-cli ports".
QString synopsis(const CommandSpec& command) {
    QString line = kProgram + QLatin1Char(' ');
    if (!worksOffline(command.command))
        line += QStringLiteral("[--port GERÄT] ");
    line += QLatin1String(command.name);
    // An empty arguments string adds no trailing space.
    if (*command.arguments)
        line += QLatin1Char(' ') + QString::fromUtf8(command.arguments);
    return line;
}

// Appended to the overall help and to the help of every command that talks to the unit.
const QString kLoginAndExit = QStringLiteral(
    "Der Anmeldecode kommt aus der Umgebungsvariablen SONVERO_CODE oder wird am Terminal ohne\n"
    "Echo abgefragt; er ist nie ein Argument und wird nie ausgegeben. Die Schnittstelle kommt aus\n"
    "--port oder der Umgebungsvariablen SONVERO_PORT.\n"
    "\n"
    "Rückgabewerte:\n"
    "  0  erfolgreich\n"
    "  1  die Zentrale hat abgelehnt, nicht geantwortet oder mit falscher Prüfsumme geantwortet,\n"
    "     oder ein Signal hat den Befehl abgebrochen\n"
    "  2  falscher Aufruf, eine unlesbare, fehlerhafte oder nicht geordnete Eingabedatei oder eine\n"
    "     Zieldatei, die sich nicht anlegen lässt (dann wird nichts gesendet); oder die Datei oder\n"
    "     Tabelle ließ sich am Ende nicht schreiben\n"
    "  3  die Schnittstelle lässt sich nicht öffnen oder ist verloren gegangen\n"
    "  4  Unterschiede gefunden (diff, verify)\n");

QString overallHelp() {
    QString text = QStringLiteral("Aufruf: %1 [--port GERÄT] BEFEHL ...\n\n"
                                  "Spricht über die serielle Schnittstelle mit der Zentrale einer "
                                  "Sonvero-Anlage.\n\nBefehle:\n")
                       .arg(kProgram);
    // Every row is listed in table order, followed by the report command, which has no row in the
    // table.
    for (const CommandSpec& command : kCommands) {
        QString left = QLatin1String(command.name);
        if (*command.arguments)
            left += QLatin1Char(' ') + QString::fromUtf8(command.arguments);
        // A field width of -31 pads the left column on the right to 31 characters so the summaries
        // line up; a longer entry is not cut.
        text += QStringLiteral("  %1 %2\n").arg(left, -31).arg(QString::fromUtf8(command.summary));
    }
    // It runs as a program of its own (report_command.h).
    text += QStringLiteral("  %1 %2\n")
                .arg(QString::fromUtf8(report_command::kOverview), -31)
                .arg(QString::fromUtf8(report_command::kSummary));
    text += QStringLiteral("\nOptionen:\n"
                           "  --port GERÄT   die Schnittstelle, z. B. /dev/ttyUSB0, oder ihre Nummer aus "
                           "\"ports\"\n"
                           "  -h, --help     diese Hilfe; \"%1 BEFEHL --help\" erklärt einen Befehl\n\n")
                .arg(kProgram);
    return text + kLoginAndExit;
}

QString commandHelp(const CommandSpec& command) {
    QString text =
        QStringLiteral("Aufruf: %1\n\n%2\n").arg(synopsis(command), QString::fromUtf8(command.description));
    // Offline commands need neither the code nor the unit's exit statuses; diff lists its own
    // statuses in its description.
    if (worksOffline(command.command))
        return text;
    return text + QLatin1Char('\n') + kLoginAndExit;
}

// For example, an unknown option after read gives "sonvero-cli: Unbekannte Option „-x“." with
// "Hilfe: sonvero-cli read --help" on the next line. Without a command the hint is the overall
// --help. The status is always BadInput.
ImmediateExit usageError(const QString& text, const CommandSpec* command) {
    const QString help = command ? QStringLiteral("%1 %2 --help").arg(kProgram, QLatin1String(command->name))
                                 : QStringLiteral("%1 --help").arg(kProgram);
    return {ExitStatus::BadInput, QStringLiteral("%1: %2\nHilfe: %3").arg(kProgram, text, help)};
}

} // namespace

// Looks only at arguments[i]. An exact name takes the next argument as its value and moves i onto
// it, or gives an empty string when none follows, so callers can report the missing value. A name
// starting with -- also matches as --name=value. Anything else gives nullopt and leaves i alone.
// For example, "--port /dev/ttyUSB0" at i = 0 gives "/dev/ttyUSB0" with i = 1, "--port=3" gives
// "3", and "-o=x" is not matched.
std::optional<QString> optionValue(const QStringList& arguments, int& i, const QStringList& names) {
    const QString& argument = arguments.at(i);
    for (const QString& name : names) {
        if (argument == name)
            return ++i < arguments.size() ? arguments.at(i) : QString();
        if (name.startsWith(QLatin1String("--")) && argument.startsWith(name + QLatin1Char('=')))
            return argument.mid(name.size() + 1);
    }
    return std::nullopt;
}

// These commands never open a port, and their synopsis shows no --port.
bool worksOffline(Command command) {
    return command == Command::Ports || command == Command::Diff || command == Command::Backups;
}

FileRole fileRole(Command command) {
    return spec(command).file;
}

// A first pass collects the options, the command and the positional arguments. Only afterwards are
// help, a missing command and the file arguments checked.
std::variant<Invocation, ImmediateExit> parseCommandLine(const QStringList& arguments,
                                                         const QString& defaultPort) {
    const CommandSpec* command = nullptr;
    // The environment's port is the default; each --port replaces it, so the last one wins.
    QString port = defaultPort;
    QString output;
    QStringList positional;
    bool help = false;
    bool csv = false;
    bool verify = false;
    // Backups are kept unless --no-backup turns them off.
    bool backup = true;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Help is only noted, so that a command named with it is still found. An error in the
        // other arguments is still returned first.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
            continue;
        }
        // --port is taken before or after the command. An empty value, as from a trailing --port
        // or from --port=, is an error.
        if (std::optional<QString> value = optionValue(arguments, i, {QStringLiteral("--port")})) {
            if (value->isEmpty())
                return usageError(QStringLiteral("--port erwartet ein Gerät oder eine Nummer."), command);
            port = *value;
            continue;
        }
        // --csv, --verify and --no-backup count only after a command that takes them. Before the
        // command, or with any other command, they fall through to the unknown-option error below.
        if (command && printsTable(command->command) && argument == QLatin1String("--csv")) {
            csv = true;
            continue;
        }
        if (command && command->command == Command::Write && argument == QLatin1String("--verify")) {
            verify = true;
            continue;
        }
        if (command && keepsBackups(command->command) && argument == QLatin1String("--no-backup")) {
            backup = false;
            continue;
        }
        // -o and --output are looked for only when the command writes a file.
        if (command && (command->file == FileRole::Output || command->file == FileRole::OptionalOutput)) {
            if (std::optional<QString> value =
                    optionValue(arguments, i, {QStringLiteral("-o"), QStringLiteral("--output")})) {
                if (value->isEmpty())
                    return usageError(QStringLiteral("-o erwartet einen Dateinamen."), command);
                output = *value;
                continue;
            }
        }
        // A lone "-" is not treated as an option and goes on as a command name or a positional
        // argument.
        if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1)
            return usageError(QStringLiteral("Unbekannte Option „%1“.").arg(argument), command);
        // The first argument that is not an option names the command; later ones are positional.
        if (!command) {
            command = findCommand(argument);
            if (!command)
                return usageError(QStringLiteral("Unbekannter Befehl „%1“.").arg(argument), nullptr);
            continue;
        }
        positional << argument;
    }
    // For example, "read --help" gives the help of read and "--help" alone gives the overall help,
    // both with Success.
    if (help)
        return ImmediateExit{ExitStatus::Success, command ? commandHelp(*command) : overallHelp()};
    if (!command)
        return usageError(QStringLiteral("Kein Befehl angegeben."), nullptr);

    // The file fields start empty and are set by the switch below.
    Invocation invocation{command->command, port, {}, {}, csv, verify, backup};
    const QString expected = QStringLiteral("Aufruf: ") + synopsis(*command);
    // Only a configuration to read is named without an option.
    if (command->file != FileRole::Input && command->file != FileRole::TwoInputs && !positional.isEmpty())
        return usageError(QStringLiteral("Unerwartetes Argument „%1“.\n%2").arg(positional.first(), expected),
                          command);
    // Input and TwoInputs take positional arguments; Output and OptionalOutput take the -o value.
    switch (command->file) {
    case FileRole::None:
        break;
    case FileRole::Input:
        // For example, "write a.cfg b.cfg" is refused here, together with the expected synopsis.
        if (positional.size() != 1)
            return usageError(QStringLiteral("Genau eine Konfigurationsdatei erwartet.\n%1").arg(expected),
                              command);
        invocation.file = positional.first();
        break;
    case FileRole::Output:
        // An Output command without -o is refused, which runCli relies on when it checks the file.
        if (output.isEmpty())
            return usageError(QStringLiteral("Die Zieldatei fehlt (-o DATEI).\n%1").arg(expected), command);
        invocation.file = output;
        break;
    case FileRole::OptionalOutput:
        // May stay empty, in which case runCli checks no output file.
        invocation.file = output;
        break;
    case FileRole::TwoInputs:
        if (positional.size() != 2)
            return usageError(QStringLiteral("Genau zwei Konfigurationsdateien erwartet.\n%1").arg(expected),
                              command);
        // Exactly two positional arguments remain, so first and last are the two files in the
        // order given.
        invocation.file = positional.first();
        invocation.secondFile = positional.last();
        break;
    }
    return invocation;
}
