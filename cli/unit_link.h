#pragma once

#include "cli/exit_status.h"
#include "core/com_port.h"
#include "core/protocol_session.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class Console;
class MeteredSerialDevice;
class QEventLoop;
class SystemModel;
class Timeline;

// The tool's line to the central unit: one port and one protocol session, wired as the Manager wires
// them, and the same transfers. The tool then waits for each answer. It never waits forever: an
// answer that has not come when the unit has been silent for a while after the request left the line
// counts as missing. Every failure is reported on the console and ends in the exit status to use.
class UnitLink {
public:
    // As long as the write-all sequence waits for an acknowledgement (ten ticks of 500 ms).
    static constexpr int kAnswerSilenceMs = 5000;
    // The unit takes its time to store the tolerances; the sequence waits ten ticks of 2000 ms then.
    static constexpr int kToleranceSilenceMs = 20000;
    // A logout is a courtesy: the tool does not wait long for its answer.
    static constexpr int kLogoutWaitMs = 1000;

    UnitLink(SystemModel& model, const QString& device, Timeline& timeline, Console& console);
    ~UnitLink();
    UnitLink(const UnitLink&) = delete;
    UnitLink& operator=(const UnitLink&) = delete;

    ExitStatus open();
    // Sends the code's six digit values; succeeds when the unit grants level 3 or 4.
    ExitStatus logIn(const QString& code);
    // Logs out if the port is still there. Its answer changes nothing for the command that ran.
    void logOut();

    // Sends with `send` (one of the session's transfers) and waits for the acknowledgement.
    ExitStatus acknowledged(const std::function<bool(Transfers&)>& send, const QString& what,
                            int silenceMs = kAnswerSilenceMs);
    // Requests with `request` and waits until every one of `codes` has come with a good checksum.
    ExitStatus answered(const std::function<bool(Transfers&)>& request, const QList<int>& codes,
                        const QString& what);
    // The complete write-all sequence; it ends by itself (completed, abandoned, or the port lost).
    ExitStatus writeAll();

    // The port's device, which the link created metered.
    MeteredSerialDevice& device();
    ProtocolEvents& events() { return session_.events(); }

private:
    enum class WaitEnd { Done, Silence, Lost };
    // How the silence that ends a wait is measured: since the last byte in either direction, or since
    // the line went idle no matter what still comes in.
    enum class Silence { SinceLastByte, SinceLineIdle };

    WaitEnd waitFor(const std::function<bool()>& done, int silenceMs, Silence silence);
    std::optional<int> decisiveAcknowledgement() const;
    std::optional<int> refusal() const;
    ExitStatus refusedBeforeSending();
    ExitStatus lost();
    ExitStatus unitFailed(const QString& text);
    void wakeUp();

    SystemModel& model_;
    Timeline& timeline_;
    Console& console_;
    ComPort port_;
    ProtocolSession session_;

    QList<int> acknowledgements_;
    QList<std::pair<int, bool>> responses_;
    std::optional<ProtocolEvents::Outcome> writeAllOutcome_;
    QString lastSerAktiv_;
    QString lastMeldung_;
    bool lost_ = false;
    bool lossReported_ = false;
    qint64 lastHeardMs_ = 0;
    QEventLoop* waiting_ = nullptr;
};
