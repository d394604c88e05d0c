/*
 * Drives one protocol session over one metered serial port and turns each transfer into a blocking
 * call that ends with an exit status. The constructor records what the session's events report:
 * acknowledgement statuses and response codes in lists, the last messages, the write-all outcome
 * and a lost port, and each such event quits the running event loop. Every public transfer clears
 * the lists, hands the request to the session's transfers and then runs waitFor until its own
 * condition, the port loss, an interruption or a timeout ends it. An interruption holds back
 * further frames, lets the current one leave, and closes and reopens the port once.
 */
#include "cli/unit_link.h"

#include "cli/console.h"
#include "cli/interruption.h"
#include "cli/metered_serial_device.h"
#include "core/model/system_model.h"
#include "core/protocol/frames.h"
#include "core/protocol/timeline.h"

#include <QEventLoop>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// How often a wait rechecks its timeout when no event wakes it.
constexpr int kPollMs = 100;

// A status counts as decisive when its number lies between Error and Level4, both included, in the
// order frames::Status defines.
bool isDecisive(int status) {
    return status >= static_cast<int>(frames::Status::Error) &&
           status <= static_cast<int>(frames::Status::Level4);
}

// The unit's own word for a refusal, as the Manager shows it.
QString refusalText(int status) {
    return status == static_cast<int>(frames::Status::NotLoggedIn) ? QStringLiteral("nicht angemeldet !")
                                                                   : QStringLiteral("Code Fehler!");
}
} // namespace

// Each connection has the session as context, so the handlers stop with it; port_ is declared
// before session_, so it is built first and exists when the session is given it.
UnitLink::UnitLink(SystemModel& model, const QString& device, Timeline& timeline, Console& console,
                   Interruption* interruption)
    : model_(model)
    , timeline_(timeline)
    , console_(console)
    , interruption_(interruption)
    , port_(std::make_unique<MeteredSerialDevice>(timeline), PortDirectory({device}))
    , session_(model, port_, timeline) {
    ProtocolEvents& events = session_.events();
    QObject::connect(&events, &ProtocolEvents::notice, &session_,
                     [this](const QString& text) { console_.report(text); });
    QObject::connect(&events, &ProtocolEvents::meldungChanged, &session_,
                     [this](const QString& text) { lastMeldung_ = text; });
    QObject::connect(&events, &ProtocolEvents::serAktivChanged, &session_,
                     [this](const QString& text) { lastSerAktiv_ = text; });
    QObject::connect(&events, &ProtocolEvents::acknowledgementReceived, &session_, [this](int status) {
        acknowledgements_ << status;
        // Recording the bytes handed over at each answer lets stoppedByInterruption tell that
        // everything handed so far has left the line.
        answeredThrough_ = this->device().bytesHanded();
        wakeUp();
    });
    QObject::connect(&events, &ProtocolEvents::responseReceived, &session_, [this](int code, bool good) {
        responses_ << std::make_pair(code, good);
        answeredThrough_ = this->device().bytesHanded();
        wakeUp();
    });
    QObject::connect(&events, &ProtocolEvents::writeAllFinished, &session_,
                     [this](ProtocolEvents::Outcome outcome) {
                         writeAllOutcome_ = outcome;
                         wakeUp();
                     });
    QObject::connect(&port_, &ComPort::connectionLost, &session_, [this] {
        lost_ = true;
        wakeUp();
    });
    // Without an Interruption, interrupted_ never becomes true and waits end only by answer, loss
    // or timeout.
    if (interruption_)
        QObject::connect(interruption_, &Interruption::arrived, &session_, [this] { takeInterruption(); });
}

UnitLink::~UnitLink() = default;

MeteredSerialDevice& UnitLink::device() {
    return static_cast<MeteredSerialDevice&>(port_.device());
}

ExitStatus UnitLink::open() {
    if (port_.open())
        return ExitStatus::Success;
    // The port's own failure text is preferred; an empty one falls back to naming the device.
    const QString reason =
        port_.openFailureText().isEmpty()
            ? QStringLiteral("%1 lässt sich nicht öffnen.").arg(port_.directory().device(port_.number()))
            : port_.openFailureText();
    console_.report(QStringLiteral("Schnittstelle prüfen! ") + reason);
    return ExitStatus::PortFailed;
}

ExitStatus UnitLink::logIn(const QString& code) {
    const QString stopped = QStringLiteral("Abgebrochen bei der Anmeldung.");
    if (interruptionTaken())
        return stoppedByInterruption(stopped);
    // Cleared before sending so that a status left over from an earlier transfer cannot end this
    // wait.
    acknowledgements_.clear();
    if (!session_.transfers().einloggen(code))
        return refusedBeforeSending();
    switch (waitForAnswer([this] { return decisiveAcknowledgement().has_value(); })) {
    case WaitEnd::Lost:
        return lost();
    case WaitEnd::Over:
        return unitFailed(QStringLiteral("Die Zentrale antwortet nicht auf die Anmeldung."));
    case WaitEnd::Interrupted:
        return stoppedByInterruption(stopped);
    case WaitEnd::Done:
        break;
    }
    const int status = *decisiveAcknowledgement();
    // Only level 3 or 4 grants the login; a plain Ok and every other decisive status fail, with
    // different messages.
    if (status == static_cast<int>(frames::Status::Level3) ||
        status == static_cast<int>(frames::Status::Level4))
        return ExitStatus::Success;
    if (status == static_cast<int>(frames::Status::Ok))
        return unitFailed(QStringLiteral("Die Zentrale hat die Anmeldung nicht bestätigt."));
    return unitFailed(QStringLiteral("Anmeldung abgelehnt: %1").arg(refusalText(status)));
}

void UnitLink::logOut() {
    // Nothing can be sent over a lost or closed port.
    if (lost_ || !port_.isOpen())
        return;
    // The one frame that may follow an interruption.
    device().holdBack(false);
    // The logout must not cut what is still on its way; a line that stays busy gets none.
    if (waitAtMost(kLogoutWaitMs, [this] { return !session_.guard().busy(); }) != WaitEnd::Done)
        return;
    // The answer is waited for only for the courtesy time, and its outcome is ignored.
    acknowledgements_.clear();
    if (session_.transfers().logout())
        waitAtMost(kLogoutWaitMs, [this] { return decisiveAcknowledgement().has_value(); });
}

ExitStatus UnitLink::acknowledged(const std::function<bool(Transfers&)>& send, const QString& what) {
    const QString stopped = QStringLiteral("Abgebrochen bei „%1“.").arg(what);
    if (interruptionTaken())
        return stoppedByInterruption(stopped);
    acknowledgements_.clear();
    if (!send(session_.transfers()))
        return refusedBeforeSending();
    switch (waitForAnswer([this] { return decisiveAcknowledgement().has_value(); })) {
    case WaitEnd::Lost:
        return lost();
    case WaitEnd::Over:
        return unitFailed(QStringLiteral("Keine Quittung der Zentrale für „%1“.").arg(what));
    case WaitEnd::Interrupted:
        return stoppedByInterruption(stopped);
    case WaitEnd::Done:
        break;
    }
    // Every decisive status other than Error and NotLoggedIn, a level included, counts as
    // acknowledged.
    const int status = *decisiveAcknowledgement();
    if (status == static_cast<int>(frames::Status::Error) ||
        status == static_cast<int>(frames::Status::NotLoggedIn))
        return unitFailed(
            QStringLiteral("Die Zentrale hat „%1“ abgelehnt: %2").arg(what, refusalText(status)));
    return ExitStatus::Success;
}

ExitStatus UnitLink::answered(const std::function<bool(Transfers&)>& request, const QList<int>& codes,
                              const QString& what) {
    const QString stopped = QStringLiteral("Abgebrochen bei „%1“.").arg(what);
    if (interruptionTaken())
        return stoppedByInterruption(stopped);
    acknowledgements_.clear();
    responses_.clear();
    if (!request(session_.transfers()))
        return refusedBeforeSending();
    // wanted keeps only responses to the requested codes; bad finds one with a failed checksum;
    // complete needs a good response for each code. A code answered first badly and then well is
    // complete, but bad is checked first below, so the bad one still fails the transfer.
    auto wanted = [&codes](const std::pair<int, bool>& response) { return codes.contains(response.first); };
    auto bad = [&] {
        return std::find_if(responses_.begin(), responses_.end(), [&](const std::pair<int, bool>& response) {
            return wanted(response) && !response.second;
        });
    };
    auto complete = [&] {
        return std::all_of(codes.begin(), codes.end(),
                           [this](int code) { return responses_.contains(std::make_pair(code, true)); });
    };
    // The wait also ends on any refusal, so a unit that rejects the request does not have to time
    // out.
    switch (waitForAnswer([&] { return complete() || bad() != responses_.end() || refusal().has_value(); })) {
    case WaitEnd::Lost:
        return lost();
    case WaitEnd::Over:
        return unitFailed(
            QStringLiteral("Die Antwort der Zentrale auf „%1“ kam nicht vollständig an.").arg(what));
    case WaitEnd::Interrupted:
        return stoppedByInterruption(stopped);
    case WaitEnd::Done:
        break;
    }
    if (bad() != responses_.end())
        return unitFailed(QStringLiteral("%1: Die Antwort der Zentrale auf „%2“ hat eine falsche Prüfsumme.")
                              .arg(lastMeldung_, what));
    // Here the wait can only have ended on a refusal, which refusal() therefore finds.
    if (!complete())
        return unitFailed(
            QStringLiteral("Die Zentrale hat „%1“ abgelehnt: %2").arg(what, refusalText(*refusal())));
    return ExitStatus::Success;
}

void UnitLink::awaitFreeLine() {
    // Rounded up to whole milliseconds and a second added, the wait gives up even if the guard
    // stays busy.
    const auto untilMs = static_cast<qint64>(std::ceil(session_.sender().lineFreeAtMs())) + kLogoutWaitMs;
    waitFor([this] { return !session_.guard().busy(); },
            [this, untilMs] { return timeline_.nowMs() >= untilMs; });
}

ExitStatus UnitLink::writeAll() {
    if (interruptionTaken())
        return stoppedByInterruption(
            QStringLiteral("Schreiben abgebrochen, bevor etwas davon gesendet wurde."));
    // Reset so that an outcome from an earlier run cannot end this wait at once.
    writeAllOutcome_.reset();
    // The command itself is the user's confirmation.
    if (!session_.writeAll().begin([] { return true; }))
        return refusedBeforeSending();
    // The sequence gives up by itself ten ticks after a frame has left the line without an answer. A
    // frame that the port never passes on keeps it from counting, so each frame gets its line time and
    // those ticks, and one more for the tick that sends and one for the tick that notices. The ticks it
    // waits on the unit count in the unit's time, as the sequence counts them.
    const auto stalled = [this] {
        // If kWaitingTicks were 10, with a wait scale of 2 and a 100 ms interval the limit would
        // be (20 + 2) × 100 = 2200 ms after the line is free.
        const int waitingTicks = WriteAllSequence::kWaitingTicks * timeline_.unitWaitScale();
        const int sequenceWaitMs = (waitingTicks + 2) * session_.writeAll().intervalMs();
        // lineFreeAtMs is read at each check, so every new frame on the line pushes the limit
        // further.
        return timeline_.nowMs() >= session_.sender().lineFreeAtMs() + sequenceWaitMs;
    };
    const WaitEnd end = waitFor([this] { return writeAllOutcome_.has_value(); }, stalled);
    // Also after an outcome: the end commands that completed the sequence may have been held back.
    if (end == WaitEnd::Interrupted || (end == WaitEnd::Done && interruptedAt_))
        return stoppedByInterruption(
            QStringLiteral("Schreiben abgebrochen bei %1: die Zentrale hat die Konfiguration nur bis dahin "
                           "erhalten.")
                .arg(interruptedAt_.value_or(session_.writeAll().position())));
    switch (end) {
    case WaitEnd::Lost:
        return lost();
    case WaitEnd::Over:
        return unitFailed(QStringLiteral("Systemdaten schreiben abgebrochen: Zeitüberschreitung bei ") +
                          session_.writeAll().position());
    case WaitEnd::Interrupted: // taken above
    case WaitEnd::Done:
        break;
    }
    // No acknowledgement and not logged in report the last step text the session announced;
    // Rejected prints nothing more.
    switch (*writeAllOutcome_) {
    case ProtocolEvents::Outcome::Completed:
        return ExitStatus::Success;
    case ProtocolEvents::Outcome::NoAcknowledgement:
    case ProtocolEvents::Outcome::NotLoggedIn:
        return unitFailed(lastSerAktiv_);
    case ProtocolEvents::Outcome::Rejected:
        return ExitStatus::UnitFailed; // the sequence has said which frame, as a notice
    case ProtocolEvents::Outcome::PortClosed:
        return lost();
    }
    return ExitStatus::UnitFailed;
}

UnitLink::WaitEnd UnitLink::waitFor(const std::function<bool()>& done, const std::function<bool()>& over,
                                    bool interruptible) {
    // Each wait runs its own nested event loop and publishes it in waiting_, so wakeUp can quit it
    // from an event handler.
    QEventLoop loop;
    // Answers, a lost port and an interruption wake the loop at once; the poll looks whether the wait
    // is over.
    const std::unique_ptr<Timer> poll = timeline_.createTimer([&loop] { loop.quit(); });
    poll->start(kPollMs);
    waiting_ = &loop;
    const auto interrupted = [this, interruptible] { return interruptible && interrupted_; };
    // The conditions are checked after each return of exec, whether an event or the poll woke it.
    while (!done() && !lost_ && !interrupted() && !over())
        loop.exec();
    waiting_ = nullptr;
    // Order decides the result: a lost port wins even if the answer arrived, and done wins over an
    // interruption; only then is the timeout reported.
    if (lost_)
        return WaitEnd::Lost;
    if (done())
        return WaitEnd::Done;
    return interrupted() ? WaitEnd::Interrupted : WaitEnd::Over;
}

UnitLink::WaitEnd UnitLink::waitForAnswer(const std::function<bool()>& done) {
    const TransferGuard& guard = session_.guard();
    // The due time is taken once when the wait starts; the wait is over when it passes or when the
    // guard no longer awaits an answer.
    const qint64 dueByMs = guard.answersDueByMs();
    return waitFor(
        done, [this, &guard, dueByMs] { return !guard.answerAwaited() || timeline_.nowMs() >= dueByMs; });
}

UnitLink::WaitEnd UnitLink::waitAtMost(int ms, const std::function<bool()>& done) {
    const qint64 untilMs = timeline_.nowMs() + ms;
    // Not interruptible, so the logout and the drain after an interruption still run once
    // interrupted_ is set.
    return waitFor(
        done, [this, untilMs] { return timeline_.nowMs() >= untilMs; }, false);
}

bool UnitLink::interruptionTaken() {
    // Picks up an interruption that was requested before its signal reached the event loop.
    if (interruption_ && interruption_->requested())
        takeInterruption();
    return interrupted_;
}

void UnitLink::takeInterruption() {
    // Taken only once; later signals change nothing.
    if (interrupted_)
        return;
    interrupted_ = true;
    // From now on the metered device holds back what the session sends, so no new frame reaches
    // the line.
    device().holdBack(true);
    if (session_.writeAll().running())
        interruptedAt_ = session_.writeAll().position();
    wakeUp();
}

ExitStatus UnitLink::stoppedByInterruption(const QString& message) {
    // A lost port is reported as such, not as a stop.
    if (lost_)
        return lost();
    console_.report(message);
    // Only the first stop drains and reopens the port; later transfers just report and fail.
    if (stopped_)
        return ExitStatus::UnitFailed;
    stopped_ = true;
    // What the port has taken leaves the line whole: it has once its line time has passed, or once the
    // unit has answered after it. A port that does not pass it on within its line time and a second
    // more is closed all the same.
    MeteredSerialDevice& metered = device();
    const double lineFreeAtMs = metered.lineFreeAtMs();
    // A line free at 1234.2 ms, for example, gives a limit of 1235 + 1000 = 2235 ms.
    const auto untilMs = static_cast<qint64>(std::ceil(lineFreeAtMs)) + kLogoutWaitMs;
    waitFor(
        [&] {
            // Done when the port has written everything and the last frame's line time has passed,
            // or when the unit has answered after the last byte handed over.
            return metered.bytesToWrite() == 0 &&
                   (timeline_.nowMs() >= lineFreeAtMs || answeredThrough_ == metered.bytesHanded());
        },
        [&] { return timeline_.nowMs() >= untilMs; }, false);
    // Closing ends the write-all sequence and every wait for an answer; what the sequence sent since
    // the interruption never left.
    port_.close();
    // Hold-back is lifted before reopening so the logout can get out.
    metered.holdBack(false);
    if (!port_.open())
        console_.report(
            QStringLiteral("Schnittstelle prüfen! %1 lässt sich nicht wieder öffnen; die Zentrale "
                           "bleibt angemeldet.")
                .arg(port_.directory().device(port_.number())));
    return ExitStatus::UnitFailed;
}

// Returns the first decisive status in arrival order, not the latest.
std::optional<int> UnitLink::decisiveAcknowledgement() const {
    const auto found = std::find_if(acknowledgements_.begin(), acknowledgements_.end(), isDecisive);
    return found == acknowledgements_.end() ? std::nullopt : std::optional<int>(*found);
}

std::optional<int> UnitLink::refusal() const {
    const auto found = std::find_if(acknowledgements_.begin(), acknowledgements_.end(), [](int status) {
        return status == static_cast<int>(frames::Status::Error) ||
               status == static_cast<int>(frames::Status::NotLoggedIn);
    });
    return found == acknowledgements_.end() ? std::nullopt : std::optional<int>(*found);
}

// The order picks the most specific cause: the port first, then a missing login, otherwise bad
// input.
ExitStatus UnitLink::refusedBeforeSending() {
    // The session has told why (port, login, tables) as a notice.
    if (lost_ || !port_.isOpen())
        return ExitStatus::PortFailed;
    if (!model_.angemeldet)
        return ExitStatus::UnitFailed;
    return ExitStatus::BadInput;
}

ExitStatus UnitLink::lost() {
    // The loss is reported once, however many transfers fail on it.
    if (!lossReported_)
        console_.report(QStringLiteral("Die Verbindung über %1 ist abgebrochen.")
                            .arg(port_.directory().device(port_.number())));
    lossReported_ = true;
    return ExitStatus::PortFailed;
}

ExitStatus UnitLink::unitFailed(const QString& text) {
    console_.report(text);
    return ExitStatus::UnitFailed;
}

// Does nothing when no wait is running; the recorded event then counts at the next check.
void UnitLink::wakeUp() {
    if (waiting_)
        waiting_->quit();
}
