/*
 * Reads the unit's schedules and system data into a fresh model and, once every expected answer
 * has arrived, opens the unit comparison. start asks the session's transfers to read into unit_,
 * and onResponse collects the distinct answer codes of unit_reading::kAnswers until all are
 * present. A rejection, a bad checksum, a closed port, or the guard no longer awaiting an answer
 * ends the run through giveUp. running_ gates every handler, so events before start or after a run
 * ends are ignored.
 */
#include "app/compare/unit_check.h"

#include "app/compare/comparison.h"
#include "app/main_window.h"
#include "core/protocol/unit_reading.h"
#include "ui/user_prompts.h"

#include <QDateTime>

namespace {
// Every 100 ms followGuard checks whether the guard still awaits an answer.
constexpr int kGuardPollMs = 100;
const QString kNothingCompared = QStringLiteral("; es wurde nichts verglichen.");
} // namespace

UnitCheck::UnitCheck(MainWindow& window)
    : QObject(&window)
    , window_(window) {
    ProtocolEvents& events = window.session().events();
    connect(&events, &ProtocolEvents::responseReceived, this, &UnitCheck::onResponse);
    connect(&events, &ProtocolEvents::acknowledgementReceived, this, &UnitCheck::onAcknowledgement);
    connect(&window.port(), &ComPort::openChanged, this, &UnitCheck::onPortOpenChanged);
    guardPoll_.setInterval(kGuardPollMs);
    connect(&guardPoll_, &QTimer::timeout, this, &UnitCheck::followGuard);
}

void UnitCheck::start() {
    auto unit = std::make_shared<SystemModel>();
    // When the read is refused, the earlier state is kept and no run starts.
    if (!window_.session().transfers().readInto(unit))
        return;
    unit_ = std::move(unit);
    answered_.clear();
    running_ = true;
    // The access level is taken at start, so a login change during the read does not change which
    // areas are compared.
    levelThree_ = window_.model().zugangsebene == QLatin1String("3");
    window_.setSerAktiv(QStringLiteral("Zentrale prüfen: lese Schaltzeiten und Systemdaten"));
    guardPoll_.start();
}

void UnitCheck::onResponse(int code, bool good) {
    if (!running_ || !unit_reading::kAnswers.contains(code))
        return;
    if (!good) {
        giveUp(QStringLiteral("Die Antwort der Zentrale hat eine falsche Prüfsumme") + kNothingCompared);
        return;
    }
    // Each code is counted once, so a repeated answer cannot complete the set early.
    if (!answered_.contains(code))
        answered_ << code;
    if (answered_.size() < unit_reading::kAnswers.size())
        return;
    running_ = false;
    guardPoll_.stop();
    // The window opens once the receiver has finished with the answer, not from inside its dispatch.
    QMetaObject::invokeMethod(this, &UnitCheck::compare, Qt::QueuedConnection);
}

void UnitCheck::onAcknowledgement(int status) {
    if (running_ && (status == static_cast<int>(frames::Status::Error) ||
                     status == static_cast<int>(frames::Status::NotLoggedIn)))
        giveUp(QStringLiteral("Die Zentrale hat die Anfrage abgelehnt") + kNothingCompared);
}

void UnitCheck::onPortOpenChanged(bool open) {
    // A closed or lost port has been reported by the main window.
    if (running_ && !open)
        giveUp({});
}

void UnitCheck::followGuard() {
    if (running_ && !window_.session().guard().answerAwaited())
        giveUp(QStringLiteral("Die Zentrale hat nicht vollständig geantwortet") + kNothingCompared);
}

void UnitCheck::giveUp(const QString& message) {
    running_ = false;
    guardPoll_.stop();
    window_.setSerAktiv(QStringLiteral("Zentrale prüfen abgebrochen"));
    if (!message.isEmpty())
        prompts().message(&window_, message);
}

// Runs queued after the last answer, with unit_ holding the model that was read into.
void UnitCheck::compare() {
    window_.setSerAktiv(QStringLiteral("Zentrale gelesen"));
    showUnitComparison(&window_, window_.model(), currentSourceName(window_.currentFile()),
                       unit_reading::unitImage(*unit_),
                       unit_reading::sourceName(QDateTime::currentDateTime()), levelThree_);
}
