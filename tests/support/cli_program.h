#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <unistd.h>

// Runs the command-line tool as a program, for tests and benchmarks. The target's CMake defines
// SONVERO_CLI_EXE.
struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QString errors; // stderr
    QString output; // stdout
};

// The tool keeps backups under the user's data folder; run from a test it keeps them in a folder of the
// test process instead, unless the test names its own.
inline QString testDataHome() {
    static const QTemporaryDir folder;
    return folder.path();
}

// Runs program with the arguments and SONVERO_CODE = code (unset when there is none), in a session of
// its own, so that it has no terminal to ask for a code on. inChild runs in the child just before the
// program starts, for a test that changes what the program starts with (its streams, its limits).
// XDG_DATA_HOME is testDataHome(); extraEnvironment ("NAME=value") comes on top.
inline ProgramRun runCommand(const QString& program, const QStringList& arguments,
                             const std::optional<QString>& code, int timeoutMs,
                             const std::function<void()>& inChild = {},
                             const QStringList& extraEnvironment = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SONVERO_PORT"));
    environment.remove(QStringLiteral("SONVERO_CODE"));
    environment.remove(QStringLiteral("SONVERO_BACKUP_DIR"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), testDataHome());
    for (const QString& setting : extraEnvironment)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    if (code)
        environment.insert(QStringLiteral("SONVERO_CODE"), *code);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier([inChild] {
        ::setsid();
        if (inChild)
            inChild();
    });
    process.start(program, arguments);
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

// Runs sonvero-cli with the arguments and SONVERO_CODE = code, as runCommand does.
inline ProgramRun runProgram(const QStringList& arguments, const std::optional<QString>& code,
                             int timeoutMs = 30000, const std::function<void()>& inChild = {},
                             const QStringList& extraEnvironment = {}) {
    return runCommand(QStringLiteral(SONVERO_CLI_EXE), arguments, code, timeoutMs, inChild, extraEnvironment);
}
