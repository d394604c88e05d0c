/*
 * Simulates a central unit answering the PC's frames. handle sends control frames to control,
 * which handles login and logout and answers read requests from memory. Data frames go to data,
 * which writes their payloads into the simulated system memory. The login level stored in level_
 * gates everything except login and logout. The fault settings can turn a chosen data frame into a
 * NAK, drop its acknowledgement, or corrupt the last byte of answers with a given code, either
 * once or every time.
 */
#include "simulator/central_unit.h"

#include "core/model/image_layout.h"
#include "core/protocol/frames.h"

using namespace layout;
using frames::Control;
using frames::Status;

namespace {
// The full size of the logbook answer, used to reserve its buffer.
constexpr int kLogbookBytes = kLogbookEntries * kLogbookEntryBytes;
// The unit's special functions, one byte each.
const QByteArray kSpecialFunctions = QByteArray::fromHex("0102030405060708090A");

// The digit values as the login frame carries them.
QByteArray loginDigits(const QString& code) {
    // Bytes 4 to 9 of the login frame hold the six digit values. A login request is matched by
    // building that frame from each known code and comparing these bytes.
    return frames::loginFrame(code).mid(4, 6);
}
} // namespace

CentralUnit::CentralUnit(const SystemModel& installation, Codes codes, AnswerFaults faults)
    : codes_(std::move(codes))
    , faults_(faults) {
    // Only the system data and the logbook are taken from the installation; all other memory
    // starts in its default state.
    memory_.systemdaten = installation.systemdaten;
    memory_.logbuchdaten = installation.logbuchdaten;
}

QList<QByteArray> CentralUnit::handle(const Request& request) {
    if (request.code == frames::befehl_steuer)
        return control(request);
    return data(request);
}

QList<QByteArray> CentralUnit::control(const Request& request) {
    // A bad checksum is answered with Error before the command or the login state is looked at.
    if (!request.checksumOk)
        return {ack(Status::Error)};
    switch (static_cast<Control>(request.subCommand())) {
    case Control::Login:
        return login(request);
    case Control::Logout:
        // Logout clears the level and answers with NotLoggedIn.
        level_ = 0;
        return {ack(Status::NotLoggedIn)};
    default:
        break;
    }
    // Every control command other than login and logout needs a level above zero.
    if (level_ == 0)
        return {ack(Status::NotLoggedIn)};
    switch (static_cast<Control>(request.subCommand())) {
    case Control::RequestSystemData:
        return {answer(frames::befehl_systemdaten, region(kReceivedFirst, kReceivedLast))};
    case Control::RequestLogbook:
        return {answer(frames::befehl_logbuch, logbook())};
    case Control::ResetLogbook:
        // Resetting the logbook zeroes its memory. Resetting the installation is acknowledged but
        // changes nothing.
        memory_.logbuchdaten.fill(0);
        return {ack(Status::Ok)};
    case Control::ResetInstallation:
        return {ack(Status::Ok)};
    case Control::RequestMeasuredValues:
        return {answer(frames::befehl_messwerte, region(kToleranceBase + 1, kValuePairsLast))};
    case Control::RequestSwitchingTimes:
        return {answer(frames::befehl_gongzeiten, region(kSwitchingTimesFirst, kSwitchingTimesLast))};
    case Control::WriteStart:
    case Control::WriteEnd:
        // The PC moves on without waiting for these, so the unit stays silent.
        return {};
    default:
        return {ack(Status::Error)};
    }
}

QList<QByteArray> CentralUnit::login(const Request& request) {
    // The payload after its first two bytes is compared with each code's digit bytes. Level 4 is
    // checked first, so it wins if both codes are equal, and a failed login leaves the current
    // level as it was.
    const QByteArray digits = request.payload.mid(2);
    if (digits == loginDigits(codes_.level4))
        level_ = 4;
    else if (digits == loginDigits(codes_.level3))
        level_ = 3;
    else
        return {ack(Status::Error)};
    rowLevel_ = level_;
    QList<QByteArray> answers{ack(level_ == 4 ? Status::Level4 : Status::Level3)};
    if (faults_.specialFunctionsAfterLogin)
        answers << answer(frames::befehl_cu1, kSpecialFunctions);
    return answers;
}

QList<QByteArray> CentralUnit::data(const Request& request) {
    // The counter rises before any check, so the fault positions count every data frame from 1,
    // including frames with bad checksums and frames sent while logged out.
    ++dataFrames_;
    if (!request.checksumOk || dataFrames_ == faults_.nakAtDataFrame)
        return {ack(Status::Error)};
    if (level_ == 0)
        return {ack(Status::NotLoggedIn)};
    // The payload is stored before the acknowledgement may be dropped, so a dropped
    // acknowledgement still leaves the memory changed.
    apply(request);
    if (dataFrames_ == faults_.dropAckAtDataFrame)
        return {};
    return {ack(Status::Ok)};
}

void CentralUnit::apply(const Request& request) {
    SystemImage& image = memory_.systemdaten;
    auto store = [&](int first, const QByteArray& bytes) {
        for (int i = 0; i < bytes.size(); ++i)
            image(first + i) = static_cast<std::uint8_t>(bytes.at(i));
    };
    switch (request.code) {
    case frames::befehl_messwerte:
        store(kToleranceBase + 1, request.payload);
        break;
    case frames::befehl_gongzeiten:
        store(kSwitchingTimesFirst, request.payload);
        break;
    case frames::befehl_cu1:
        store(kCu1First, request.payload);
        break;
    case frames::befehl_cu2:
        store(kCu2First, request.payload);
        break;
    case frames::befehl_unit: {
        // The first payload byte selects the row whose block start receives the remaining bytes.
        const int row = static_cast<std::uint8_t>(request.payload.at(0));
        store(memory_.blockStart(row), request.payload.mid(1));
        break;
    }
    case frames::befehl_rufgruppen:
        store(kGroupsFirst, request.payload);
        break;
    case frames::befehl_makros:
        store(kMacrosFirst, request.payload);
        break;
    default: // the clock: the simulated unit keeps no time of its own
        break;
    }
}

QByteArray CentralUnit::region(int first, int last) const {
    // Uninitialized is enough because the loop writes every byte from first to last inclusive.
    QByteArray bytes(last - first + 1, Qt::Uninitialized);
    for (int address = first; address <= last; ++address)
        bytes[address - first] = static_cast<char>(memory_.systemdaten(address));
    return bytes;
}

QByteArray CentralUnit::logbook() const {
    QByteArray bytes;
    bytes.reserve(kLogbookBytes);
    for (int e = 1; e <= kLogbookEntries; ++e)
        for (int k = 1; k <= kLogbookEntryBytes; ++k)
            bytes.append(static_cast<char>(memory_.logbuchdaten(e, k)));
    return bytes;
}

QByteArray CentralUnit::answer(frames::Code code, const QByteArray& payload) {
    QByteArray frame = frames::dataFrame(code, payload);
    if (corrupts(code))
        frame.back() = static_cast<char>(frame.back() + 1);
    return frame;
}

QByteArray CentralUnit::ack(Status status) {
    QByteArray frame = frames::acknowledgement(status);
    if (corrupts(frames::befehl_steuer))
        frame.back() = static_cast<char>(frame.back() + 1);
    return frame;
}

bool CentralUnit::corrupts(int code) {
    // corrupted_ persists between calls, so with corruptFirstOnly only the first matching frame is
    // changed; otherwise every frame with that code is. Acknowledgements are checked under the
    // control code.
    if (code != faults_.corruptResponseCode || (faults_.corruptFirstOnly && corrupted_))
        return false;
    corrupted_ = true;
    return true;
}
