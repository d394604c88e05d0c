#include "cli/unit_link.h"

#include "cli/console.h"
#include "cli/metered_serial_device.h"
#include "core/frames.h"
#include "core/system_model.h"
#include "core/timeline.h"

#include <QEventLoop>
#include <algorithm>
#include <memory>

namespace {
constexpr int kPollMs = 100;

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

UnitLink::UnitLink(SystemModel& model, const QString& device, Timeline& timeline, Console& console)
    : model_(model)
    , timeline_(timeline)
    , console_(console)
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
        wakeUp();
    });
    QObject::connect(&events, &ProtocolEvents::responseReceived, &session_, [this](int code, bool good) {
        responses_ << std::make_pair(code, good);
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
    QObject::connect(&port_.device(), &SerialDevice::bytesReceived, &session_,
                     [this] { lastHeardMs_ = timeline_.nowMs(); });
}

UnitLink::~UnitLink() = default;

MeteredSerialDevice& UnitLink::device() {
    return static_cast<MeteredSerialDevice&>(port_.device());
}

ExitStatus UnitLink::open() {
    if (port_.open())
        return ExitStatus::Success;
    console_.report(QStringLiteral("Schnittstelle prüfen! %1 lässt sich nicht öffnen.")
                        .arg(port_.directory().device(port_.number())));
    return ExitStatus::PortFailed;
}

ExitStatus UnitLink::logIn(const QString& code) {
    acknowledgements_.clear();
    if (!session_.transfers().einloggen(code))
        return refusedBeforeSending();
    switch (waitFor([this] { return decisiveAcknowledgement().has_value(); }, kAnswerSilenceMs,
                    Silence::SinceLastByte)) {
    case WaitEnd::Lost:
        return lost();
    case WaitEnd::Silence:
        return unitFailed(QStringLiteral("Die Zentrale antwortet nicht auf die Anmeldung."));
    case WaitEnd::Done:
        break;
    }
    const int status = *decisiveAcknowledgement();
    if (status == static_cast<int>(frames::Status::Level3) ||
        status == static_cast<int>(frames::Status::Level4))
        return ExitStatus::Success;
    if (status == static_cast<int>(frames::Status::Ok))
        return unitFailed(QStringLiteral("Die Zentrale hat die Anmeldung nicht bestätigt."));
    return unitFailed(QStringLiteral("Anmeldung abgelehnt: %1").arg(refusalText(status)));
}

void UnitLink::logOut() {
    if (lost_ || !port_.isOpen())
        return;
    acknowledgements_.clear();
    if (session_.transfers().logout())
        waitFor([this] { return decisiveAcknowledgement().has_value(); }, kLogoutWaitMs,
                Silence::SinceLineIdle);
}

ExitStatus UnitLink::acknowledged(const std::function<bool(Transfers&)>& send, const QString& what,
                                  int silenceMs) {
    acknowledgements_.clear();
    if (!send(session_.transfers()))
        return refusedBeforeSending();
    switch (waitFor([this] { return decisiveAcknowledgement().has_value(); }, silenceMs,
                    Silence::SinceLastByte)) {
    case WaitEnd::Lost:
        return lost();
    case WaitEnd::Silence:
        return unitFailed(QStringLiteral("Keine Quittung der Zentrale für „%1“.").arg(what));
    case WaitEnd::Done:
        break;
    }
    const int status = *decisiveAcknowledgement();
    if (status == static_cast<int>(frames::Status::Error) ||
        status == static_cast<int>(frames::Status::NotLoggedIn))
        return unitFailed(
            QStringLiteral("Die Zentrale hat „%1“ abgelehnt: %2").arg(what, refusalText(status)));
    return ExitStatus::Success;
}

ExitStatus UnitLink::answered(const std::function<bool(Transfers&)>& request, const QList<int>& codes,
                              const QString& what) {
    acknowledgements_.clear();
    responses_.clear();
    if (!request(session_.transfers()))
        return refusedBeforeSending();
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
    switch (waitFor([&] { return complete() || bad() != responses_.end() || refusal().has_value(); },
                    kAnswerSilenceMs, Silence::SinceLastByte)) {
    case WaitEnd::Lost:
        return lost();
    case WaitEnd::Silence:
        return unitFailed(
            QStringLiteral("Die Antwort der Zentrale auf „%1“ kam nicht vollständig an.").arg(what));
    case WaitEnd::Done:
        break;
    }
    if (bad() != responses_.end())
        return unitFailed(QStringLiteral("%1: Die Antwort der Zentrale auf „%2“ hat eine falsche Prüfsumme.")
                              .arg(lastMeldung_, what));
    if (!complete())
        return unitFailed(
            QStringLiteral("Die Zentrale hat „%1“ abgelehnt: %2").arg(what, refusalText(*refusal())));
    return ExitStatus::Success;
}

ExitStatus UnitLink::writeAll() {
    writeAllOutcome_.reset();
    // The command itself is the user's confirmation.
    if (!session_.writeAll().begin([] { return true; }))
        return refusedBeforeSending();
    // The sequence gives up by itself after ten ticks without an answer, so there is no limit here.
    if (waitFor([this] { return writeAllOutcome_.has_value(); }, 0, Silence::SinceLastByte) == WaitEnd::Lost)
        return lost();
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

UnitLink::WaitEnd UnitLink::waitFor(const std::function<bool()>& done, int silenceMs, Silence silence) {
    QEventLoop loop;
    bool silent = false;
    lastHeardMs_ = timeline_.nowMs();
    qint64 lineIdleSinceMs = lastHeardMs_;
    bool lineWasIdle = false;
    const std::unique_ptr<Timer> poll = timeline_.createTimer([&] {
        const qint64 now = timeline_.nowMs();
        const bool lineIdle = session_.sender().lineIdle();
        if (lineIdle && !lineWasIdle)
            lineIdleSinceMs = now;
        lineWasIdle = lineIdle;
        if (!lineIdle)
            lastHeardMs_ = now;
        const qint64 quietSince = silence == Silence::SinceLineIdle ? lineIdleSinceMs : lastHeardMs_;
        if (silenceMs > 0 && lineIdle && now - quietSince >= silenceMs) {
            silent = true;
            loop.quit();
        }
    });
    poll->start(kPollMs);
    waiting_ = &loop;
    while (!done() && !lost_ && !silent)
        loop.exec();
    waiting_ = nullptr;
    if (lost_)
        return WaitEnd::Lost;
    return silent && !done() ? WaitEnd::Silence : WaitEnd::Done;
}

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

ExitStatus UnitLink::refusedBeforeSending() {
    // The session has told why (port, login, tables) as a notice.
    if (lost_ || !port_.isOpen())
        return ExitStatus::PortFailed;
    if (!model_.angemeldet)
        return ExitStatus::UnitFailed;
    return ExitStatus::BadInput;
}

ExitStatus UnitLink::lost() {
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

void UnitLink::wakeUp() {
    if (waiting_)
        waiting_->quit();
}
