#include "cli/cli.h"
#include "cli/console.h"
#include "cli/login_code.h"
#include "cli/report_command.h"
#include "core/program/program_version.h"
#include "core/protocol/qt_timeline.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    if (printVersionIfAsked(argc, argv))
        return 0;
    if (report_command::isAsked(argc, argv))
        return report_command::runProgram(argc, argv);
    QCoreApplication app(argc, argv);
    StandardConsole console;
    QtTimeline timeline;
    CliContext context{timeline, console, loginCodeFromEnvironmentOrTerminal,
                       qEnvironmentVariable("SONVERO_PORT")};
    return static_cast<int>(runCli(app.arguments().mid(1), context));
}
