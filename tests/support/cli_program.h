#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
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

// Runs program with the arguments and SONVERO_CODE = code (unset when there is none), in a session of
// its own, so that it has no terminal to ask for a code on. inChild runs in the child just before the
// program starts, for a test that changes what the program starts with (its streams, its limits).
inline ProgramRun runCommand(const QString& program, const QStringList& arguments,
                             const std::optional<QString>& code, int timeoutMs,
                             const std::function<void()>& inChild = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SONVERO_PORT"));
    environment.remove(QStringLiteral("SONVERO_CODE"));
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
                             int timeoutMs = 30000, const std::function<void()>& inChild = {}) {
    return runCommand(QStringLiteral(SONVERO_CLI_EXE), arguments, code, timeoutMs, inChild);
}
