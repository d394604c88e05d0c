/*
 * Carries out each single transfer to the central unit: it checks the guard, the login and the
 * port, then builds a frame and hands it to the line sender. The public entry points ask the guard
 * first; the private send helpers skip it, so the write-all sequence, a friend class, runs its
 * steps through them. Every frame goes through send, which registers it with the guard before the
 * sender gets it, so the guard knows which answer to wait for. Refusals reach the user as notices
 * through the protocol events.
 */
#include "core/protocol/transfers.h"

#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "core/protocol/com_port.h"
#include "core/protocol/model_frames.h"
#include "core/protocol/protocol_events.h"
#include "core/protocol/receiver.h"
#include "core/protocol/transfer_guard.h"

namespace {
// Shown both when the port test fails and when a send finds the port closed.
const QString kCheckPort = QStringLiteral("Schnittstelle prüfen!");
} // namespace

Transfers::Transfers(SystemModel& model, ComPort& port, LineSender& sender, TransferGuard& guard,
                     ProtocolEvents& events, Receiver& receiver)
    : model_(model)
    , port_(port)
    , sender_(sender)
    , guard_(guard)
    , events_(events)
    , receiver_(receiver) {}

// The guard comes first: the port test may close and reopen the port, which would cut a frame
// still on the line.
bool Transfers::testPort() {
    if (!guard_.mayStart())
        return false;
    if (port_.test())
        return true;
    emit events_.notice(port_.withOpenFailure(kCheckPort));
    return false;
}

bool Transfers::packTables() {
    if (const std::optional<PackError> error = tabellen_packen(model_)) {
        emit events_.notice(error->message());
        return false;
    }
    return true;
}

// The result of open() is not checked here; if the port stays closed, send reports it.
bool Transfers::einloggen(const QString& code) {
    if (!guard_.mayStart())
        return false;
    if (!port_.isOpen())
        port_.open();
    return send({frames::loginFrame(code), 2, {}, {}});
}

bool Transfers::logout() {
    return guard_.mayStart() && sendCommand(frames::Control::Logout);
}

// Without a login the switching-times request is refused with a notice and its result is ignored,
// so the system data are still requested.
bool Transfers::readAll() {
    if (!testPort())
        return false;
    receiver_.directConfigurationAnswers(nullptr);
    sendLoggedIn(frames::Control::RequestSwitchingTimes);
    return sendCommand(frames::Control::RequestSystemData);
}

// The system data are requested only when send accepted the switching-times request.
bool Transfers::readInto(std::shared_ptr<SystemModel> target) {
    if (!testPort() || !loggedIn())
        return false;
    receiver_.directConfigurationAnswers(std::move(target));
    return sendCommand(frames::Control::RequestSwitchingTimes) &&
           sendCommand(frames::Control::RequestSystemData);
}

bool Transfers::sendGroups() {
    return guard_.mayStart() && sendGroupArea();
}

bool Transfers::sendMacros() {
    return guard_.mayStart() && sendMacroArea();
}

bool Transfers::sendSwitchingTimes() {
    return guard_.mayStart() && sendSwitchingTimeTable();
}

bool Transfers::sendTolerances() {
    return guard_.mayStart() && sendToleranceTable();
}

bool Transfers::setClock(const QDateTime& localTime) {
    if (!guard_.mayStart() || !loggedIn())
        return false;
    return send({frames::clockFrame(localTime), 2, {}, {}});
}

bool Transfers::requestSwitchingTimes() {
    if (!guard_.mayStart() || !loggedIn())
        return false;
    receiver_.directConfigurationAnswers(nullptr);
    return sendCommand(frames::Control::RequestSwitchingTimes);
}

bool Transfers::requestMeasuredValues() {
    return guard_.mayStart() && sendLoggedIn(frames::Control::RequestMeasuredValues);
}

bool Transfers::requestLogbook() {
    return guard_.mayStart() && sendLoggedIn(frames::Control::RequestLogbook);
}

bool Transfers::resetLogbook() {
    return guard_.mayStart() && sendLoggedIn(frames::Control::ResetLogbook);
}

bool Transfers::resetInstallation() {
    return guard_.mayStart() && sendLoggedIn(frames::Control::ResetInstallation);
}

// The guard learns of the frame before it is queued, so busy() and answerAwaited() account for it
// from then on.
bool Transfers::send(const OutgoingFrame& frame) {
    if (!portOpen())
        return false;
    guard_.frameSent(frame.bytes);
    sender_.send(frame);
    return true;
}

bool Transfers::sendCommand(frames::Control command) {
    return send({frames::controlFrame(command), 2, {}, {}});
}

bool Transfers::sendGroupArea() {
    if (!loggedIn() || !portOpen())
        return false;
    setSerAktiv(QStringLiteral("Sende Gruppendaten"));
    if (!packTables())
        return false;
    send({model_frames::groupArea(model_),
          2,
          {layout::kGroupAreaLast - layout::kGroupsFirst, 1, true},
          [this] { setSerAktiv(QStringLiteral("Sende Gruppendaten OK")); }});
    // Cleared after the frame is queued: the acknowledgement for this area is now outstanding.
    model_.quittung_ok = false;
    return true;
}

bool Transfers::sendMacroArea() {
    // Unlike the group area, a refusal here also empties the progress bar.
    if (!loggedIn() || !portOpen()) {
        emit events_.progressValueChanged(0);
        return false;
    }
    setSerAktiv(QStringLiteral("Sende Makrodaten"));
    if (!packTables())
        return false;
    send({model_frames::macroArea(model_), 2, {layout::kMacrosLast - layout::kMacrosFirst, 1, true}, [this] {
              setSerAktiv(QStringLiteral("Sende Makrodaten OK"));
          }});
    model_.quittung_ok = false;
    return true;
}

// No port check of its own here: send reports a closed port.
bool Transfers::sendSwitchingTimeTable() {
    if (!loggedIn())
        return false;
    return send({model_frames::switchingTimes(model_),
                 2,
                 {layout::kSwitchingTimes, layout::kSwitchingTimeBytes, true},
                 {}});
}

bool Transfers::sendToleranceTable() {
    if (!loggedIn())
        return false;
    return send({model_frames::tolerances(model_), 2, {layout::kCircuits, 1, false}, {}});
}

bool Transfers::loggedIn() {
    if (model_.angemeldet)
        return true;
    emit events_.notice(QStringLiteral(" Nicht angemeldet !"));
    return false;
}

bool Transfers::portOpen() {
    if (port_.isOpen())
        return true;
    emit events_.notice(kCheckPort);
    return false;
}

bool Transfers::sendLoggedIn(frames::Control command) {
    return loggedIn() && sendCommand(command);
}

void Transfers::setSerAktiv(const QString& text) {
    emit events_.serAktivChanged(text);
}
