/*
 * A byte-by-byte state machine builds frames from the port's deliveries. State 0 waits for the
 * start byte, state 1 reads the code and looks up the frame's length, and state 2 collects the
 * payload. A complete frame is dispatched by its code, which updates the model and emits events.
 * Timer1 restarts after each delivery that advanced a frame; if it expires, the partial frame is
 * dropped.
 */
#include "core/protocol/receiver.h"

#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "core/protocol/frames.h"
#include "core/protocol/protocol_events.h"

#include <utility>

namespace {
// Allowed pause once a code byte has come, scaled in process by the timeline's unitWaitScale.
constexpr int kInterByteMs = 1000;
// Frames longer than this move the progress bar while they come in.
constexpr int kProgressFromLength = 10;

// Keeps the low 8 bits, the form both checksums take: 0x2F3 gives 0xF3.
std::uint8_t byteSum(unsigned sum) {
    return static_cast<std::uint8_t>(sum & 0xFF);
}
} // namespace

Receiver::Receiver(SystemModel& model, Timeline& timeline, ProtocolEvents& events)
    : model_(model)
    , timeline_(timeline)
    , events_(events)
    , timer1_(timeline.createTimer([this] { onTimer1(); })) {}

bool Receiver::goesBeside(int code) const {
    // Only the answers that carry the configuration; the others still reach the current data.
    return configurationTarget_ && (code == frames::befehl_systemdaten || code == frames::befehl_gongzeiten);
}

Receiver::~Receiver() = default;

void Receiver::feed(const QByteArray& bytes) {
    // A nested call, coming from an event loop opened during a dispatch, only queues its bytes;
    // the outer call drains them in arrival order.
    if (feeding_) {
        backlog_.append(bytes);
        return;
    }
    feeding_ = true;
    process(bytes);
    // std::exchange empties backlog_ first, so bytes queued during this pass wait for the next
    // round.
    while (!backlog_.isEmpty())
        process(std::exchange(backlog_, {}));
    feeding_ = false;
}

void Receiver::abandonFrame() {
    empfangs_status_ = 0;
    empfangs_zaehler_ = 0;
    timer1_->stop();
    timer1RestartDue_ = false;
    progressMoved_ = false;
    backlog_.clear();
    // While a feed is running, this makes its process loop stop at the next byte, so the rest of
    // the old delivery cannot start a new frame.
    abandoned_ = feeding_;
}

void Receiver::directConfigurationAnswers(std::shared_ptr<SystemModel> target) {
    configurationTarget_ = std::move(target);
}

void Receiver::process(const QByteArray& bytes) {
    for (char byte : bytes) {
        if (abandoned_)
            break;
        // Disabled for each byte but emitted only on a change, so one frame costs one signal;
        // dispatch enables it again.
        enableWriteAllMenu(false);
        take(static_cast<std::uint8_t>(byte));
    }
    // Cleared here so that the next delivery is processed in full.
    abandoned_ = false;
    // The bytes of one delivery arrived together, so the timer restarts once for all of them, and the
    // progress bar moves once.
    if (timer1RestartDue_) {
        timer1RestartDue_ = false;
        timer1_->start(timer1Interval_ * timeline_.unitWaitScale());
    }
    if (progressMoved_) {
        progressMoved_ = false;
        emit events_.progressValueChanged(empfangs_zaehler_);
    }
}

void Receiver::take(std::uint8_t byte) {
    switch (empfangs_status_) {
    case 0:
        if (byte == frames::kStart) {
            empfangs_status_ = 1;
            empfangs_zaehler_ = 0;
            timer1RestartDue_ = true;
        }
        return;
    case 1:
        empfangs_status_ = 2;
        timer1Interval_ = kInterByteMs;
        timer1RestartDue_ = true;
        // An unknown code (length 0) ends the frame at once; the timer still restarts, and its
        // expiry only resets the state to 0.
        if (frames::responseLength(byte) > 0) {
            antwort_typ_ = byte;
            empfangs_laenge_ = frames::responseLength(byte);
        } else {
            empfangs_status_ = 0;
        }
        return;
    case 2:
        collect(byte);
        return;
    }
}

void Receiver::collect(std::uint8_t byte) {
    // Only frames longer than 10 bytes move the bar, and their maximum is set on the first payload
    // byte.
    const bool showsProgress = empfangs_laenge_ > kProgressFromLength;
    if (showsProgress && empfangs_zaehler_ == 0)
        emit events_.progressMaximumChanged(empfangs_laenge_);
    timer1RestartDue_ = true;
    ++empfangs_zaehler_;
    progressMoved_ = showsProgress;
    // The buffer is 1-based: payload byte k goes to empfangspuffer_(k), and for a data response
    // the last byte is the checksum.
    empfangspuffer_(empfangs_zaehler_) = byte;
    if (empfangs_zaehler_ < empfangs_laenge_)
        return;
    if (showsProgress) {
        progressMoved_ = false;
        // The bar returns to 0 before dispatch, and the pending value update is cancelled so that
        // process does not raise it again.
        emit events_.progressValueChanged(0);
    }
    dispatch();
    empfangs_status_ = 0;
}

void Receiver::onTimer1() {
    // The partial frame is dropped silently, and the timer stays stopped until a start byte comes.
    empfangs_status_ = 0;
    timer1_->stop();
}

void Receiver::dispatch() {
    const int code = antwort_typ_;
    bool good = true;
    if (code == frames::befehl_steuer)
        dispatchAcknowledgement();
    else
        good = dispatchResponse();
    empfangs_laenge_ = 0;
    empfangs_zaehler_ = 0;
    antwort_typ_ = 0;
    enableWriteAllMenu(true);
    // Acknowledgements report from their own handler; only data responses emit here, with good
    // false when the checksum failed.
    if (code != frames::befehl_steuer)
        emit events_.responseReceived(code, good, !goesBeside(code));
}

void Receiver::dispatchAcknowledgement() {
    const std::uint8_t status = empfangspuffer_(1);
    // The checksum must equal (kStart + befehl_steuer + status) & 0xFF; otherwise the
    // acknowledgement is dropped without any event.
    if (empfangspuffer_(2) != byteSum(frames::kStart + frames::befehl_steuer + status))
        return;
    bool firmwareNotice = false;
    switch (static_cast<frames::Status>(status)) {
    case frames::Status::Error:
        setMeldung(QStringLiteral("Code Fehler!"));
        model_.quittung_ok = false;
        model_.quittung_text = QStringLiteral("Fehler");
        break;
    case frames::Status::Ok:
        model_.quittung_ok = true;
        model_.quittung_text = QStringLiteral("OK");
        break;
    case frames::Status::NotLoggedIn:
        setMeldung(QStringLiteral("nicht angemeldet !"));
        model_.quittung_ok = false;
        model_.angemeldet = false;
        emit events_.accessChanged(false);
        break;
    case frames::Status::Level3:
    case frames::Status::Level4:
        // Both levels log in. Level3 also raises the firmware notice, emitted only after
        // acknowledgementReceived.
        firmwareNotice = status == static_cast<std::uint8_t>(frames::Status::Level3);
        setMeldung(QStringLiteral("angemeldet !"));
        model_.zugangsebene = firmwareNotice ? QStringLiteral("3") : QStringLiteral("4");
        model_.quittung_ok = true;
        model_.angemeldet = true;
        emit events_.accessChanged(true);
        break;
    }
    emit events_.acknowledgementReceived(status);
    if (firmwareNotice)
        emit events_.notice(QStringLiteral("Es gibt eine neue Firmware für diese Anlage!"));
}

bool Receiver::dispatchResponse() {
    const int n = empfangs_laenge_;
    const int code = antwort_typ_;
    unsigned pruefsumme = 0;
    // Sums every byte except the last, then adds kStart and the code; the sum mod 256 must equal
    // byte n.
    for (int k = 1; k < n; ++k)
        pruefsumme += empfangspuffer_(k);
    const bool good = empfangspuffer_(n) == byteSum(pruefsumme + frames::kStart + code);
    const auto in = [this](int k) { return empfangspuffer_(k); };
    // goesBeside holds only when a target is set, so the dereference happens only with one.
    SystemModel& configuration = goesBeside(code) ? *configurationTarget_ : model_;

    switch (code) {
    case frames::befehl_systemdaten:
        if (!good) {
            setMeldung(QStringLiteral("Systemdatenfehler"));
            break;
        }
        setMeldung(QStringLiteral("Systemdaten"));
        for (int k = 1; k < n; ++k)
            configuration.systemdaten(layout::kReceivedFirst - 1 + k) = in(k);
        tabellen_auspacken(configuration, true);
        break;
    case frames::befehl_logbuch:
        if (!good) {
            setMeldung(QStringLiteral("Logbuch Daten Fehlerhaft!"));
            break;
        }
        setMeldung(QStringLiteral("Logbuch Daten OK"));
        for (int e = 1; e <= layout::kLogbookEntries; ++e)
            for (int k = 1; k <= layout::kLogbookEntryBytes; ++k)
                model_.logbuchdaten(e, k) = in(layout::kLogbookEntryBytes * (e - 1) + k);
        break;
    case frames::befehl_messwerte: {
        if (!good) {
            setMeldung(QStringLiteral("Messwerte Fehlerhaft!"));
            break;
        }
        setMeldung(QStringLiteral("Messwerte OK"));
        // The first kCircuits bytes are tolerances, and each circuit then has three value pairs:
        // circuit 1 reads bytes kCircuits+1..kCircuits+6.
        for (int a = 1; a <= layout::kCircuits; ++a)
            model_.messwerte(a, 4, 1) = in(a);
        int j = layout::kCircuits + 1;
        for (int a = 1; a <= layout::kCircuits; ++a)
            for (int i = 1; i <= 3; ++i, j += 2) {
                model_.messwerte(a, i, 1) = in(j);
                model_.messwerte(a, i, 2) = in(j + 1);
            }
        break;
    }
    case frames::befehl_gongzeiten:
        if (!good) {
            setMeldung(QStringLiteral("Gonzeiten Fehlerhaft!"));
            break;
        }
        setMeldung(QStringLiteral("Gonzeiten OK"));
        for (int e = 1; e <= layout::kSwitchingTimes; ++e)
            for (int f = 1; f <= layout::kSwitchingTimeBytes; ++f)
                configuration.gongzeiten(e, f) = in(layout::kSwitchingTimeBytes * (e - 1) + f);
        break;
    case frames::befehl_cu1:
        if (!good) {
            setMeldung(QStringLiteral("Sonderfunktionen Fehlerhaft!"));
            break;
        }
        setMeldung(QStringLiteral("Sonderfunktionen OK"));
        // Always fills model_, since goesBeside does not cover this code.
        for (int k = 1; k <= model_.sonderfunktionen.upper; ++k)
            model_.sonderfunktionen(k) = QString::number(in(k));
        break;
    }
    return good;
}

void Receiver::setMeldung(const QString& text) {
    emit events_.meldungChanged(text);
}

void Receiver::enableWriteAllMenu(bool enabled) {
    if (enabled == writeAllMenuEnabled_)
        return;
    writeAllMenuEnabled_ = enabled;
    emit events_.writeAllMenuEnabled(enabled);
}
