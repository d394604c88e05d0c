/*
 * Entry point: the standard streams are made usable first, then the version and the report command
 * are answered. Every other command runs through runCli with a context of console, timeline, login
 * code source, the port from SONVERO_PORT, the interruption and the backup folder.
 */
#include "cli/cli.h"
#include "cli/console.h"
#include "cli/interruption.h"
#include "cli/login_code.h"
#include "cli/native_names.h"
#include "cli/report_command.h"
#include "cli/standard_streams.h"
#include "core/program/program_identity.h"
#include "core/program/program_version.h"
#include "core/protocol/qt_timeline.h"
#include "core/safety/safety_folders.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    prepareStandardStreams();
    if (printVersionIfAsked(argc, argv))
        return 0;
    // This must come before the QCoreApplication below, because the report runs a QGuiApplication
    // of its own.
    if (report_command::isAsked(argc, argv))
        return report_command::runProgram(argc, argv);
    QCoreApplication app(argc, argv);
    setProgramIdentity();
    StandardConsole console;
    QtTimeline timeline;
    Interruption interruption;
    CliContext context{timeline,
                       console,
                       loginCodeFromEnvironmentOrTerminal,
                       qEnvironmentVariable("SONVERO_PORT"),
                       &interruption,
                       SafetyFolders::standard().backups};
    // File names among the arguments need not be UTF-8.
    return static_cast<int>(runCli(native_names::arguments(argc, argv), context));
}
