/*
 * Runs one command of the tool in a fixed order: parse the arguments, handle the commands that
 * need no unit, load or check the file, choose the port, get and check the login code, open the
 * link and log in, run the command and log out. Each check that fails returns its exit status
 * before anything is sent.
 */
#include "cli/cli.h"

#include "cli/backup_commands.h"
#include "cli/command_line.h"
#include "cli/compare_commands.h"
#include "cli/console.h"
#include "cli/input_files.h"
#include "cli/interruption.h"
#include "cli/login_code.h"
#include "cli/output_file.h"
#include "cli/port_choice.h"
#include "cli/unit_commands.h"
#include "cli/unit_link.h"
#include "core/model/system_model.h"
#include "core/protocol/frames.h"

namespace {
// A missing or malformed code is reported here, so the caller only has to return BadInput.
std::optional<QString> checkedLoginCode(CliContext& context) {
    const std::optional<QString> code = context.loginCode();
    if (!code) {
        context.console.report(
            QStringLiteral("Kein Anmeldecode: SONVERO_CODE setzen oder den Code am Terminal eingeben."));
        return std::nullopt;
    }
    if (!frames::isLoginCode(*code)) {
        context.console.report(QStringLiteral("Der Code muss aus genau sechs Ziffern bestehen."));
        return std::nullopt;
    }
    return code;
}
} // namespace

ExitStatus runCli(const QStringList& arguments, CliContext& context) {
    Console& console = context.console;
    const std::variant<Invocation, ImmediateExit> parsed = parseCommandLine(arguments, context.defaultPort);
    // Help text is printed only on success, and help that cannot be printed gives BadInput. An
    // error text is reported instead of printed.
    if (const auto* done = std::get_if<ImmediateExit>(&parsed)) {
        if (done->status != ExitStatus::Success)
            console.report(done->text);
        else if (!console.print(done->text))
            return ExitStatus::BadInput;
        return done->status;
    }
    const Invocation& invocation = std::get<Invocation>(parsed);
    // These three commands return before any model, port or code is needed.
    if (invocation.command == Command::Ports)
        return listPorts(console);
    if (invocation.command == Command::Diff)
        return runDiff(invocation, console);
    if (invocation.command == Command::Backups)
        return listBackups(context.backupFolder, invocation.csv, console);

    SystemModel model;
    switch (fileRole(invocation.command)) {
    case FileRole::Input:
        // A file that does not load is refused before a port is chosen.
        if (!loadConfiguration(invocation.file, model, console))
            return ExitStatus::BadInput;
        break;
    case FileRole::Output:
    case FileRole::OptionalOutput:
        // The parser has refused an Output command without its file, so only an optional one is empty.
        if (!invocation.file.isEmpty() && !canWriteOutput(OutputFile(invocation.file), console))
            return ExitStatus::BadInput;
        break;
    case FileRole::None:
    case FileRole::TwoInputs: // "diff" has ended above
        break;
    }
    // A port that cannot be chosen ends the run with the status chosenDevice gives.
    const std::variant<QString, ExitStatus> device = chosenDevice(invocation.port, console);
    if (const auto* failed = std::get_if<ExitStatus>(&device))
        return *failed;
    const std::optional<QString> code = checkedLoginCode(context);
    if (!code)
        return ExitStatus::BadInput;
    // A signal that has already arrived stops the run before the port is opened.
    if (context.interruption && context.interruption->requested()) {
        console.report(QStringLiteral("Abgebrochen, bevor etwas gesendet wurde."));
        return ExitStatus::UnitFailed;
    }

    UnitLink link(model, std::get<QString>(device), context.timeline, console, context.interruption);
    if (const ExitStatus opened = link.open(); opened != ExitStatus::Success)
        return opened;
    if (const ExitStatus loggedIn = link.logIn(*code); loggedIn != ExitStatus::Success) {
        // Stopped while the login was under way, the unit may have granted it.
        if (link.interrupted())
            link.logOut();
        return loggedIn;
    }
    // The command's status is returned after logging out, whatever that status is.
    const ExitStatus status = runUnitCommand(invocation, link, model, context);
    link.logOut();
    return status;
}
