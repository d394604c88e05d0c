/*
 * Starts the simulator: it reads the options, builds the installation, opens the session and runs
 * the event loop until a termination signal or a dropped line quits it. It then feeds what is left
 * on the line to the unit and, when asked, dumps the unit's image. It exits with 0 after success
 * or help, 2 for bad options or an unreadable image, and 1 when the session can't start or the
 * dump can't be written.
 */
#include "core/demo/demo_installation.h"
#include "core/files/config_file.h"
#include "core/files/whole_file.h"
#include "core/program/program_version.h"
#include "simulator/sim_options.h"
#include "simulator/sim_session.h"
#include "simulator/termination_signals.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    // A newline is added only when missing, and the flush makes the text appear at once even
    // through a pipe.
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
    std::fflush(stream);
}

// The installation the unit starts with: the demo, or the image of a configuration file. The
// logbook is the demo's in either case, as a file holds none.
std::optional<QString> loadInstallation(const SimOptions& options, SystemModel& installation) {
    demo::buildInstallation(installation);
    if (options.imagePath.isEmpty())
        return std::nullopt;
    // config_file::read fills an empty image. Only systemdaten is replaced, and the rest of the
    // demo model stays.
    const SystemImage empty{"systemdaten"};
    auto loaded = config_file::read(options.imagePath, empty);
    if (const auto* error = std::get_if<config_file::LoadError>(&loaded))
        return error->message;
    installation.systemdaten = std::get<config_file::Loaded>(loaded).image;
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv) {
    if (printVersionIfAsked(argc, argv))
        return 0;
    QCoreApplication app(argc, argv);
    const auto parsed = parseSimOptions(app.arguments());
    if (const auto* outcome = std::get_if<OptionsOutcome>(&parsed)) {
        print(outcome->exitCode == 0 ? stdout : stderr, outcome->output);
        return outcome->exitCode;
    }
    const SimOptions& options = std::get<SimOptions>(parsed);

    SystemModel installation;
    if (const std::optional<QString> error = loadInstallation(options, installation)) {
        print(stderr, *error);
        return 2;
    }
    SimSession session(options, installation);
    if (const QString error = session.start(); !error.isEmpty()) {
        print(stderr, error);
        return 1;
    }
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, &QCoreApplication::quit);
    QObject::connect(&session, &SimSession::lineDropped, &app, &QCoreApplication::quit);
    // The slave's path goes to stdout so a caller learns which device to open.
    print(stdout, session.slavePath());
    app.exec();
    // Bytes the PC sent before the loop ended still reach the unit here, so the dumped image
    // includes their effect.
    session.drain();

    if (!options.dumpPath.isEmpty()) {
        if (saveWholeFile(options.dumpPath, config_file::format(session.unit().image()))) {
            print(stderr, QStringLiteral("%1 kann nicht geschrieben werden.").arg(options.dumpPath));
            return 1;
        }
    }
    return 0;
}
