#include "core/protocol/write_all.h"

#include "core/model/system_model.h"
#include "core/protocol/frames.h"
#include "core/protocol/model_frames.h"
#include "core/protocol/transfers.h"

#include <algorithm>
#include <iterator>

namespace {
using Step = WriteAllSequence::Step;

constexpr const char* kStepNames[] = {"Start", "CU1",    "CU2",   "AU",      "PU",       "PC",  "FW",
                                      "KSX",   "Makros", "RufGr", "GZeiten", "Toleranz", "ENDE"};

QString stepName(Step step) {
    return QString::fromLatin1(kStepNames[static_cast<int>(step)]);
}

// The steps that send one unit row per acknowledgement.
struct UnitStep {
    Step step;
    const char* rowText; // `meldung` shows it followed by the row number
    int endRow;          // first row that no longer belongs to the step
    Step next;
};
constexpr UnitStep kUnitSteps[] = {
    {Step::AU, "AMP", 33, Step::PU}, {Step::PU, "PU", 40, Step::PC},       {Step::PC, "PC", 44, Step::FW},
    {Step::FW, "FW", 48, Step::KSX}, {Step::KSX, "KSX", 72, Step::Makros},
};

constexpr int kUnitRowsProgressMaximum = 72;
constexpr int kSlowIntervalMs = 2000; // the tolerances take long to store
constexpr int kFastIntervalMs = 250;
} // namespace

WriteAllSequence::WriteAllSequence(SystemModel& model, Transfers& transfers, LineSender& sender,
                                   Timeline& timeline, ProtocolEvents& events)
    : model_(model)
    , transfers_(transfers)
    , sender_(sender)
    , timeline_(timeline)
    , events_(events)
    , timeSend_(timeline.createTimer([this] { tick(); })) {}

WriteAllSequence::~WriteAllSequence() = default;

QString WriteAllSequence::sende_schritt() const {
    return stepName(sende_schritt_);
}

bool WriteAllSequence::begin(const std::function<bool()>& confirm) {
    // The question comes after the guard and the port test: a port test while a frame of ours is on the
    // line would cut it, whatever the answer.
    if (!transfers_.testPort() || !confirm() || !transfers_.packTables())
        return false;
    if (!model_.angemeldet) {
        emit events_.notice(QStringLiteral("Nicht angemeldet"));
        return false;
    }
    model_.quittung_ok = false;
    rejected_ = false;
    notLoggedIn_ = false;
    running_ = true;
    sende_schritt_ = Step::Start;
    runStep();
    return true;
}

void WriteAllSequence::onAcknowledgement(int status) {
    if (!running_)
        return;
    // Bytes of the awaited frame still wait in the port's queue, so the unit has not received it: the
    // answer is a late one to an earlier frame (the start command, say). It must neither send the next
    // frame early nor count as a rejection, else every later frame would be paced by the answer to the
    // one before it.
    if (sender_.portHoldsBytes()) {
        model_.quittung_ok = !awaitedNeedsAcknowledgement_;
        return;
    }
    switch (static_cast<frames::Status>(status)) {
    case frames::Status::Error:
        rejected_ = true;
        break;
    case frames::Status::Ok:
    case frames::Status::Level3:
    case frames::Status::Level4:
        rejected_ = false;
        notLoggedIn_ = false;
        break;
    case frames::Status::NotLoggedIn:
        notLoggedIn_ = true;
        break;
    }
}

void WriteAllSequence::onPortClosed() {
    if (running_)
        finish(ProtocolEvents::Outcome::PortClosed);
}

void WriteAllSequence::tick() {
    if (rejected_) {
        rejected_ = false;
        if (++rejections_ >= kTries)
            finish(ProtocolEvents::Outcome::Rejected);
        else
            resend();
        return;
    }
    if (model_.quittung_ok) {
        model_.quittung_ok = false;
        runStep();
        return;
    }
    // Waiting for an answer starts when the frame can have reached the unit.
    if (!sender_.lineIdle())
        return;
    // The unit gets the time of ten ticks, however fast they are paced.
    if (++warte_zaehler_ < kWaitingTicks * timeline_.unitWaitScale())
        return;
    warte_zaehler_ = 0;
    finish(notLoggedIn_ ? ProtocolEvents::Outcome::NotLoggedIn : ProtocolEvents::Outcome::NoAcknowledgement);
}

void WriteAllSequence::runStep() {
    timeSend_->stop();
    // A frame of an earlier step still on the line has been answered, or the step is sent again: either
    // way the bar and the texts now belong to this step.
    sender_.silenceFramesInFlight();
    const QString name = sende_schritt();
    switch (sende_schritt_) {
    case Step::Start:
        setTexts(QStringLiteral("Sende Start"));
        afterStepFrame(transfers_.sendCommand(frames::Control::WriteStart), name, false);
        sende_schritt_ = Step::CU1;
        break;
    case Step::CU1:
        setTexts(QStringLiteral("Sende CU1"));
        afterStepFrame(transfers_.send({model_frames::firstSettingsBlock(model_),
                                        2,
                                        {layout::kCu1Last - layout::kCu1First, 1, true},
                                        {}}),
                       name, true);
        sende_schritt_ = Step::CU2;
        break;
    case Step::CU2:
        setTexts(QStringLiteral("Sende CU2"));
        afterStepFrame(transfers_.send({model_frames::secondSettingsBlock(model_),
                                        2,
                                        {layout::kCu2Last - layout::kCu2First, 1, true},
                                        {}}),
                       name, true);
        sende_schritt_ = Step::AU;
        sende_index_ = 1;
        emit events_.progressMaximumChanged(kUnitRowsProgressMaximum);
        break;
    case Step::AU:
    case Step::PU:
    case Step::PC:
    case Step::FW:
    case Step::KSX:
        runUnitStep();
        break;
    case Step::Makros:
        setTexts(QStringLiteral("Sende Makros"), name);
        afterStepFrame(transfers_.sendMacroArea(), name, true);
        sende_schritt_ = Step::RufGr;
        break;
    case Step::RufGr:
        setTexts(QStringLiteral("Sende RufGr"), name);
        afterStepFrame(transfers_.sendGroupArea(), name, true);
        sende_schritt_ = Step::GZeiten;
        break;
    case Step::GZeiten:
        setTexts(QStringLiteral("Sende GZeiten"), name);
        afterStepFrame(transfers_.sendSwitchingTimeTable(), name, true);
        sende_schritt_ = Step::Toleranz;
        break;
    case Step::Toleranz:
        setTexts(QStringLiteral("Sende Toleranz"), name);
        afterStepFrame(transfers_.sendToleranceTable(), name, true);
        sende_schritt_ = Step::ENDE;
        intervalMs_ = kSlowIntervalMs;
        break;
    case Step::ENDE:
        transfers_.sendCommand(frames::Control::WriteEnd);
        transfers_.sendCommand(frames::Control::WriteEnd);
        setTexts(QStringLiteral("Systemdaten gesendet"));
        intervalMs_ = kFastIntervalMs;
        finish(ProtocolEvents::Outcome::Completed);
        return;
    }
    restart();
}

void WriteAllSequence::runUnitStep() {
    const UnitStep* unit = std::find_if(std::begin(kUnitSteps), std::end(kUnitSteps),
                                        [this](const UnitStep& s) { return s.step == sende_schritt_; });
    const int r = sende_index_;
    const QString name = sende_schritt();
    if (sende_schritt_ == Step::PC)
        for (int j = 1; j <= model_.blockLength(r); ++j)
            model_.unit_daten(r, j) = 0;
    setTexts(QStringLiteral("Sende ") + name, QString::fromLatin1(unit->rowText) + QString::number(r));
    emit events_.progressValueChanged(r);
    const int cells = frames::unitRowCells(r, model_.zugangsebene == QLatin1String("3"));
    afterStepFrame(transfers_.send({model_frames::unitRow(model_, r, cells), 3, {}, {}}),
                   name + QStringLiteral(" Zeile ") + QString::number(r), true);
    if (++sende_index_ == unit->endRow)
        sende_schritt_ = unit->next;
}

void WriteAllSequence::afterStepFrame(bool sent, const QString& label, bool awaitsAcknowledgement) {
    // A step whose frame was refused (its message has been shown) still names where the sequence stands,
    // and leaves nothing that a rejection of the frame before it could send again.
    awaitedLabel_ = label;
    awaited_ = sent ? sender_.lastFrame() : OutgoingFrame{};
    awaitedNeedsAcknowledgement_ = awaitsAcknowledgement;
    rejections_ = 0;
    // Only the start command is followed without waiting for its answer.
    model_.quittung_ok = !awaitsAcknowledgement;
}

void WriteAllSequence::resend() {
    if (awaited_.bytes.isEmpty())
        return;
    transfers_.send(awaited_);
    model_.quittung_ok = !awaitedNeedsAcknowledgement_;
}

void WriteAllSequence::restart() {
    timeSend_->start(intervalMs_);
}

void WriteAllSequence::finish(ProtocolEvents::Outcome outcome) {
    timeSend_->stop();
    running_ = false;
    // However the sequence ends, the bar ends empty, and nothing still on the line changes it or the
    // texts afterwards.
    sender_.silenceFramesInFlight();
    emit events_.progressValueChanged(0);
    const QString stopped = QStringLiteral("Systemdaten schreiben abgebrochen: ");
    QString rejection;
    switch (outcome) {
    case ProtocolEvents::Outcome::Completed:
        break;
    case ProtocolEvents::Outcome::NoAcknowledgement:
        emit events_.serAktivChanged(stopped + QStringLiteral("keine Quittung bei ") + awaitedLabel_);
        break;
    case ProtocolEvents::Outcome::NotLoggedIn:
        emit events_.serAktivChanged(stopped + QStringLiteral("nicht angemeldet bei ") + awaitedLabel_);
        break;
    case ProtocolEvents::Outcome::Rejected:
        rejection = stopped + awaitedLabel_ + QStringLiteral(" dreimal abgelehnt");
        setTexts(rejection, rejection);
        break;
    case ProtocolEvents::Outcome::PortClosed:
        emit events_.serAktivChanged(stopped + QStringLiteral("Schnittstelle geschlossen bei ") +
                                     awaitedLabel_);
        break;
    }
    emit events_.writeAllFinished(outcome);
    if (!rejection.isEmpty())
        emit events_.notice(rejection);
}

void WriteAllSequence::setTexts(const QString& serAktiv, const QString& meldung) {
    emit events_.serAktivChanged(serAktiv);
    if (!meldung.isEmpty())
        emit events_.meldungChanged(meldung);
}
