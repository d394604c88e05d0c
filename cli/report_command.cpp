/*
 * Runs the report command on its own. isAsked spots it in the raw arguments, and runProgram sets
 * up an offscreen QGuiApplication and hands the decoded arguments to run. run parses them, checks
 * that the PDF can be written, loads the configuration and any logbook, renders the report and
 * saves it. Every failure after parsing is reported on the console and ends with BadInput; only a
 * help request or a finished report gives Success.
 */
#include "cli/report_command.h"

#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/input_files.h"
#include "cli/native_names.h"
#include "cli/output_file.h"
#include "core/files/config_file.h"
#include "core/files/logbook_file.h"
#include "core/files/whole_file.h"
#include "report/report_pdf.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <memory>
#include <optional>

namespace report_command {
namespace {
const QString kProgram = QStringLiteral("sonvero-cli");

// The three file names as given; logbook stays empty when --logbook is absent.
struct Request {
    QString configuration;
    QString pdf;
    QString logbook;
};

const QString kUsage =
    QStringLiteral("Aufruf: sonvero-cli report DATEI.cfg -o DATEI.pdf [--logbook DATEI.log]");

const QString kHelp =
    kUsage +
    QStringLiteral(
        "\n\n"
        "Schreibt den Übergabebericht einer Konfigurationsdatei als PDF (A4): Grunddaten der Anlage,\n"
        "Verstärker- und Relaiseinheiten mit ihren Bereichen, Energieversorgung, Sprechstellen mit\n"
        "ihren Tasten, Gruppen, Prioritäten, Eingangszuordnung, Makros, Schaltzeiten, Center Eingang,\n"
        "a/b-Port, Systemdaten und die Messwerte mit ihrer Abweichung von der Referenz und einer Grafik.\n"
        "Jeder Wert steht so da, wie ihn sein Fenster zeigt; Passwörter stehen nicht darin.\n"
        "Mit --logbook kommen die Einträge einer Logbuchdatei dazu.\n"
        "Es wird nichts gesendet, und es wird keine Anzeige gebraucht. Eine vorhandene PDF-Datei wird\n"
        "nur durch einen vollständigen Bericht ersetzt.\n"
        "\n"
        "Rückgabewerte:\n"
        "  0  erfolgreich\n"
        "  2  falscher Aufruf, eine unlesbare oder fehlerhafte Datei oder eine Zieldatei, die sich\n"
        "     nicht schreiben lässt\n");

// Each usage error names the program and points to the command's help, with status BadInput.
ImmediateExit usageError(const QString& text) {
    return {ExitStatus::BadInput, QStringLiteral("%1: %2\nHilfe: %1 report --help").arg(kProgram, text)};
}

std::variant<Request, ImmediateExit> parse(const QStringList& arguments) {
    Request request;
    QStringList positional;
    bool command = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Help ends the parse where it stands, but an unknown option before it is reported
        // instead.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return ImmediateExit{ExitStatus::Success, kHelp};
        if (std::optional<QString> value =
                optionValue(arguments, i, {QStringLiteral("-o"), QStringLiteral("--output")})) {
            // An empty value gets its own message here, rather than the later one about a missing
            // target.
            if (value->isEmpty())
                return usageError(QStringLiteral("-o erwartet einen Dateinamen."));
            request.pdf = *value;
            continue;
        }
        if (std::optional<QString> value = optionValue(arguments, i, {QStringLiteral("--logbook")})) {
            if (value->isEmpty())
                return usageError(QStringLiteral("--logbook erwartet eine Logbuchdatei."));
            request.logbook = *value;
            continue;
        }
        // A lone "-" is not an option and counts as a file name.
        if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1)
            return usageError(QStringLiteral("Unbekannte Option „%1“.").arg(argument));
        // Only the first "report" is the command word. A second one is taken as a file name, so
        // "report report -o x.pdf" reads a configuration called report.
        if (!command && argument == QLatin1String(kName)) {
            command = true;
            continue;
        }
        positional << argument;
    }
    // Exactly one configuration is required; none and two both fail.
    if (positional.size() != 1)
        return usageError(QStringLiteral("Genau eine Konfigurationsdatei erwartet.\n%1").arg(kUsage));
    if (request.pdf.isEmpty())
        return usageError(QStringLiteral("Die Zieldatei fehlt (-o DATEI.pdf).\n%1").arg(kUsage));
    request.configuration = positional.first();
    return request;
}

// A file that ends early keeps the startup values in the addresses it lacks, as in the Manager; the
// report says what the file holds and the message says that the rest is not from it. A file whose
// addresses are out of order is reported as the Manager would open it, with the same warning.
bool readConfiguration(const QString& path, SystemModel& model, Console& console) {
    const std::optional<config_file::Loaded> loaded = readConfigurationFile(path, model.systemdaten, console);
    if (!loaded)
        return false;
    // Both the disorder warning and the notice are shown when present, and the file is still
    // applied.
    for (const QString& warning : {loaded->disorder, loaded->notice})
        if (!warning.isEmpty())
            console.report(warning);
    config_file::apply(model, *loaded);
    return true;
}

std::optional<logbook_file::Entries> loadLogbook(const QString& path, Console& console) {
    const std::optional<QByteArray> content = readInputFile(path, console);
    if (!content)
        return std::nullopt;
    const logbook_file::Entries none{"logbuchdaten"};
    std::variant<logbook_file::Entries, logbook_file::LoadError> result =
        logbook_file::parse(*content, none, shownName(path));
    // A parse error is printed with its own message and counts as a failed file.
    if (const auto* error = std::get_if<logbook_file::LoadError>(&result)) {
        console.report(error->message);
        return std::nullopt;
    }
    return std::get<logbook_file::Entries>(std::move(result));
}

// The configuration's name as the report prints it: a byte that is no UTF-8 shows as such.
QString printedName(const QString& path) {
    // Only the file name is printed, without its folders. Its markers are turned back into bytes
    // and decoded the way the system decodes file names.
    return QFile::decodeName(native_names::encoded(QFileInfo(path).fileName()));
}
} // namespace

bool isAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // The value after --port is skipped, so that a port named report is not taken for the
        // command.
        if (argument == QLatin1String("--port")) {
            ++i;
            continue;
        }
        // Only the first argument that is not an option decides, so "sonvero-cli logbook report"
        // is not the report.
        if (!argument.startsWith(QLatin1Char('-')))
            return argument == QLatin1String(kName);
    }
    return false;
}

ExitStatus run(const QStringList& arguments, Console& console) {
    const std::variant<Request, ImmediateExit> parsed = parse(arguments);
    if (const auto* done = std::get_if<ImmediateExit>(&parsed)) {
        // Help text goes to print, and errors go to report.
        if (done->status == ExitStatus::Success)
            console.print(done->text);
        else
            console.report(done->text);
        return done->status;
    }
    const Request& request = std::get<Request>(parsed);
    // The target is checked before anything is read or rendered, so a file that cannot be written
    // fails early.
    const OutputFile pdf(request.pdf);
    if (!canWriteOutput(pdf, console))
        return ExitStatus::BadInput;
    const auto model = std::make_unique<SystemModel>();
    if (!readConfiguration(request.configuration, *model, console))
        return ExitStatus::BadInput;
    std::optional<logbook_file::Entries> logbook;
    if (!request.logbook.isEmpty()) {
        logbook = loadLogbook(request.logbook, console);
        if (!logbook)
            return ExitStatus::BadInput;
    }
    // The report is stamped with the current time, and the logbook pointer is null without
    // --logbook.
    const ReportInput input{*model, printedName(request.configuration), QDateTime::currentDateTime(),
                            logbook ? &*logbook : nullptr};
    const std::variant<QByteArray, QString> rendered = report_pdf::render(input);
    if (const auto* message = std::get_if<QString>(&rendered)) {
        console.report(*message);
        return ExitStatus::BadInput;
    }
    // Only a report rendered in full reaches the save. The save goes through OutputFile, so names
    // with foreign bytes get their real bytes.
    if (const std::optional<FileSaveError> failure = pdf.save(std::get<QByteArray>(rendered))) {
        console.report(QStringLiteral("Der Bericht „%1“ konnte nicht gespeichert werden. %2")
                           .arg(shownName(request.pdf), saveErrorReason(*failure)));
        return ExitStatus::BadInput;
    }
    return ExitStatus::Success;
}

int runProgram(int argc, char** argv) {
    // This is set before the application exists, because the platform is chosen when the
    // application is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    StandardConsole console;
    // File names among the arguments need not be UTF-8.
    return static_cast<int>(run(native_names::arguments(argc, argv), console));
}
} // namespace report_command
