#pragma once

#include "core/files/config_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <sys/prctl.h>

// Starts the simulated central unit (sonvero-cu-sim) on a pseudo-terminal for a test and ends it
// again, also when the test fails: the link lives in a private folder and the process is stopped
// (SIGTERM, then killed) in the destructor. Extra arguments are passed on (codes, fault flags,
// --image ...); --link, --dump and --log are set here. The target's CMake defines SONVERO_SIM_EXE.
class SimulatorProcess {
public:
    static constexpr int kStartTimeoutMs = 5000;
    static constexpr int kStopTimeoutMs = 5000;

    explicit SimulatorProcess(const QStringList& extraArguments = {}) {
        process_.setProgram(QStringLiteral(SONVERO_SIM_EXE));
        process_.setArguments(QStringList{QStringLiteral("--link"), linkPath(), QStringLiteral("--dump"),
                                          dumpPath(), QStringLiteral("--log"), logPath()} +
                              extraArguments);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        // A test that crashes cannot stop its simulator; the simulator then ends with it.
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process_.start();
        // The simulator prints the terminal's path once the link is in place.
        const QDeadlineTimer deadline(kStartTimeoutMs);
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning && !deadline.hasExpired())
            process_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        if (process_.canReadLine())
            slavePath_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~SimulatorProcess() { stop(); }
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    bool started() const { return !slavePath_.isEmpty() && QFileInfo(linkPath()).isSymLink(); }
    QString linkPath() const { return folder_.filePath(QStringLiteral("cu")); }
    QString dumpPath() const { return folder_.filePath(QStringLiteral("dump.cfg")); }
    QString logPath() const { return folder_.filePath(QStringLiteral("rahmen.log")); }
    const QString& slavePath() const { return slavePath_; }
    QProcess& process() { return process_; }

    // Waits for the simulator to end by itself (after --hangup-after); true when it did in time.
    bool waitForExit(int timeoutMs) {
        return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
    }

    // Ends the simulator in order, so that it writes its dump; kills it if it does not end in time.
    // True when it ended by itself with exit status 0.
    bool stop() {
        if (process_.state() == QProcess::NotRunning)
            return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
        process_.terminate();
        if (process_.waitForFinished(kStopTimeoutMs))
            return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
        process_.kill();
        process_.waitForFinished(kStopTimeoutMs);
        return false;
    }

    // The image the simulator held when it ended (stops it first).
    std::optional<SystemImage> dumpedImage() {
        stop();
        const SystemImage empty{"systemdaten"};
        auto loaded = config_file::read(dumpPath(), empty);
        if (auto* image = std::get_if<config_file::Loaded>(&loaded))
            return image->image;
        return std::nullopt;
    }

    // What the simulator received so far, one line per frame ("Steuer 1", "Daten 231 Zeile 5") and per
    // run of bytes outside frames ("Fremde Bytes 17").
    QStringList frameLog() const {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Everything the simulator received, once it has ended (stops it first, so that it has taken
    // whatever was still on the line).
    QStringList receivedFrames() {
        stop();
        return frameLog();
    }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString slavePath_;
};
