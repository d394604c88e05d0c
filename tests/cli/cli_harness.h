#pragma once

#include "cli/console.h"
#include "core/config_file.h"
#include "core/demo_installation.h"
#include "core/image_layout.h"
#include "core/system_model.h"
#include "core/whole_file.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <optional>
#include <unistd.h>

// What the end-to-end tests of the command-line tool share: the demo installation the simulated unit
// starts with, image comparisons, and the tool run as a program or in-process.

inline const SystemModel& demoInstallation() {
    static const SystemModel model = [] {
        SystemModel installation;
        demo::buildInstallation(installation);
        return installation;
    }();
    return model;
}

// Addresses where two images differ within what a configuration file holds.
inline QList<int> differences(const SystemImage& a, const SystemImage& b, int first = layout::kFileFirst,
                              int last = layout::kLastAddress) {
    QList<int> found;
    for (int address = first; address <= last; ++address)
        if (a(address) != b(address))
            found << address;
    return found;
}

inline std::optional<SystemImage> imageInFile(const QString& path) {
    const SystemImage empty{"systemdaten"};
    auto loaded = config_file::read(path, empty);
    if (auto* image = std::get_if<config_file::Loaded>(&loaded))
        return image->image;
    return std::nullopt;
}

inline QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QString errors; // stderr
    QString output; // stdout
};

// Runs sonvero-cli with the arguments and SONVERO_CODE = code (unset when there is none). The tool
// runs in a session of its own, so that it has no terminal to ask for a code on.
inline ProgramRun runProgram(const QStringList& arguments, const std::optional<QString>& code,
                             int timeoutMs = 30000) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SONVERO_PORT"));
    environment.remove(QStringLiteral("SONVERO_CODE"));
    if (code)
        environment.insert(QStringLiteral("SONVERO_CODE"), *code);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier([] { ::setsid(); });
    process.start(QStringLiteral(SONVERO_CLI_EXE), arguments);
    ProgramRun run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

// Keeps what the tool says, for tests that run it in-process.
class RecordingConsole : public Console {
public:
    void print(const QString& text) override { output << text; }
    void report(const QString& text) override { errors << text; }
    bool showsProgress() const override { return false; }
    void progress(const QString&) override {}

    QStringList output;
    QStringList errors;
};
