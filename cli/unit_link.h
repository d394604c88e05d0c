#pragma once

#include "cli/exit_status.h"
#include "core/protocol/com_port.h"
#include "core/protocol/protocol_session.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class Console;
class Interruption;
class MeteredSerialDevice;
class QEventLoop;
class SystemModel;
class Timeline;

// The tool's line to the central unit: one port and one protocol session, wired as the Manager wires
// them, and the same transfers. The tool then waits for each answer, and every wait has an end: an
// answer is given up as the session's guard gives it up (the unit fell silent, or the answer's line time
// and a margin passed after the request left the line), and at the latest when that time has passed
// counted from handing the request over, so that a port that never passes it on cannot hold the tool
// either. Every failure is reported on the console and ends in the exit status to use.
//
// An interruption (a signal, see Interruption) stops the work at the next frame boundary: from then on
// no frame reaches the line, the one on it leaves whole, the port closes (which ends the write-all
// sequence and every wait for an answer) and opens again, so that the logout can follow. The transfer
// then reports where it stood and ends with UnitFailed; so does every later one, without sending.
class UnitLink {
public:
    // A logout is a courtesy: the tool does not wait long for the line or for its answer.
    static constexpr int kLogoutWaitMs = 1000;

    UnitLink(SystemModel& model, const QString& device, Timeline& timeline, Console& console,
             Interruption* interruption = nullptr);
    ~UnitLink();
    UnitLink(const UnitLink&) = delete;
    UnitLink& operator=(const UnitLink&) = delete;

    ExitStatus open();
    // Sends the code's six digit values; succeeds when the unit grants level 3 or 4.
    ExitStatus logIn(const QString& code);
    // Logs out if the port is still there. Its answer changes nothing for the command that ran, and
    // an interruption does not cut it short.
    void logOut();
    // Whether an interruption has stopped the work.
    bool interrupted() const { return interrupted_; }

    // Sends with `send` (one of the session's transfers) and waits for the acknowledgement.
    ExitStatus acknowledged(const std::function<bool(Transfers&)>& send, const QString& what);
    // Requests with `request` and waits until every one of `codes` has come with a good checksum.
    ExitStatus answered(const std::function<bool(Transfers&)>& request, const QList<int>& codes,
                        const QString& what);
    // Waits until nothing of ours is on the line any more (the end commands of a write-all), at most
    // the line time of what the port was given and a second.
    void awaitFreeLine();
    // The complete write-all sequence: completed, abandoned by the sequence, the port lost, or a frame
    // that did not leave the port within its line time and the sequence's own wait for an answer.
    ExitStatus writeAll();

    // The port's device, which the link created metered.
    MeteredSerialDevice& device();
    ProtocolEvents& events() { return session_.events(); }

private:
    enum class WaitEnd { Done, Over, Lost, Interrupted };

    // Runs the event loop until done(), the port is lost, over(), or an interruption if it may end
    // the wait.
    WaitEnd waitFor(const std::function<bool()>& done, const std::function<bool()>& over,
                    bool interruptible = true);
    // Waits for the answers to what was just sent.
    WaitEnd waitForAnswer(const std::function<bool()>& done);
    // Waits at most ms on the timeline, whatever the interruption says.
    WaitEnd waitAtMost(int ms, const std::function<bool()>& done);
    // Takes an interruption that the event loop has not yet reported; true when there is one.
    bool interruptionTaken();
    void takeInterruption();
    // Lets the frame on the line leave, closes and reopens the port once, and reports `message`.
    ExitStatus stoppedByInterruption(const QString& message);
    std::optional<int> decisiveAcknowledgement() const;
    std::optional<int> refusal() const;
    ExitStatus refusedBeforeSending();
    ExitStatus lost();
    ExitStatus unitFailed(const QString& text);
    void wakeUp();

    SystemModel& model_;
    Timeline& timeline_;
    Console& console_;
    Interruption* interruption_;
    ComPort port_;
    ProtocolSession session_;

    QList<int> acknowledgements_;
    QList<std::pair<int, bool>> responses_;
    std::optional<ProtocolEvents::Outcome> writeAllOutcome_;
    QString lastSerAktiv_;
    QString lastMeldung_;
    bool lost_ = false;
    bool lossReported_ = false;
    // Bytes handed to the port when the unit last answered. The unit answers a frame once it has
    // received it whole, and every frame but the start command of a write-all waits for the answer to
    // the one before, so everything handed over by then has left the line.
    qint64 answeredThrough_ = 0;
    bool interrupted_ = false;
    bool stopped_ = false;                 // the port has been closed and reopened for the interruption
    std::optional<QString> interruptedAt_; // where a running write-all stood when it was interrupted
    QEventLoop* waiting_ = nullptr;
};
