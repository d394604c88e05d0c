/*
 * Builds the byte frames the PC sends and gives the lengths it expects back. Every frame starts
 * with kStart and a code and ends with withChecksum. Control frames add a length byte and a
 * sub-command, while data frames carry their payload directly. The length tables tell the reader
 * how many bytes to wait for after each code.
 */
#include "core/protocol/frames.h"

#include <algorithm>

namespace frames {
std::uint8_t checksum(const QByteArray& bytes) {
    unsigned sum = 0;
    for (char byte : bytes)
        sum += static_cast<std::uint8_t>(byte);
    // The sum is kept in an unsigned and masked, so bytes 200 and 100 give 300 & 0xFF = 44.
    return static_cast<std::uint8_t>(sum & 0xFF);
}

QByteArray withChecksum(QByteArray bytes) {
    bytes.append(static_cast<char>(checksum(bytes)));
    return bytes;
}

namespace {
QByteArray header(std::uint8_t code) {
    QByteArray bytes;
    bytes.append(static_cast<char>(kStart));
    bytes.append(static_cast<char>(code));
    return bytes;
}

QByteArray controlFrame(Control command, const QByteArray& data) {
    QByteArray bytes = header(befehl_steuer);
    // The length byte counts what follows it: for a login, the sub-command, six digits and the
    // checksum give 6 + 2 = 8.
    bytes.append(static_cast<char>(data.size() + 2)); // sub-command, data and checksum follow
    bytes.append(static_cast<char>(command));
    bytes.append(data);
    return withChecksum(bytes);
}
} // namespace

QByteArray controlFrame(Control command) {
    return controlFrame(command, {});
}

namespace {
constexpr int kCodeLength = 6;

bool isDigit(QChar ch) {
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}
} // namespace

QByteArray loginFrame(const QString& code) {
    QByteArray digits;
    for (int k = 0; k < kCodeLength; ++k) {
        const QChar ch = k < code.size() ? code.at(k) : QChar();
        // Characters past the end of the code are sent as 0, the same as non-digits, so "12" goes
        // out as 1,2,0,0,0,0.
        digits.append(static_cast<char>(isDigit(ch) ? ch.unicode() - '0' : 0));
    }
    return controlFrame(Control::Login, digits);
}

bool isLoginCode(const QString& code) {
    return code.size() == kCodeLength && std::all_of(code.begin(), code.end(), isDigit);
}

QByteArray clockFrame(const QDateTime& localTime) {
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    QByteArray payload;
    for (int value :
         {time.minute(), time.hour(), date.day(), date.dayOfWeek(), date.month(), date.year() % 100})
        payload.append(static_cast<char>(value));
    return dataFrame(befehl_logbuch, payload);
}

QByteArray dataFrame(Code code, const QByteArray& payload) {
    return withChecksum(header(code) + payload);
}

QByteArray unitFrame(int row, const QByteArray& cells) {
    QByteArray payload;
    payload.append(static_cast<char>(row));
    payload.append(cells);
    return dataFrame(befehl_unit, payload);
}

int requestPayloadLength(std::uint8_t code) {
    switch (code) {
    case befehl_logbuch:
        return 6;
    case befehl_messwerte:
        return 512;
    case befehl_gongzeiten:
        return 1024;
    case befehl_cu1:
        return 21755;
    case befehl_cu2:
        return 62;
    case befehl_rufgruppen:
        return 12800;
    case befehl_makros:
        return 4080;
    default:
        return 0;
    }
}

int unitRowCells(int row, bool levelThree) {
    // Row 0 and rows above 71 return 0, so no cells are sent for them.
    if (row >= 1 && row <= 32)
        return levelThree ? 53 : 64;
    if (row >= 33 && row <= 39)
        return 15;
    if (row >= 40 && row <= 43)
        return 8;
    if (row >= 44 && row <= 47)
        return 32;
    if (row >= 48 && row <= 71)
        return 288;
    return 0;
}

QByteArray acknowledgement(Status status) {
    // An acknowledgement has no length byte, unlike a control frame: start, code, status and
    // checksum make four bytes.
    QByteArray bytes = header(befehl_steuer);
    bytes.append(static_cast<char>(status));
    return withChecksum(bytes);
}

int responseLength(std::uint8_t code) {
    switch (code) {
    case befehl_steuer:
        return 2;
    case befehl_systemdaten:
        return 51969;
    case befehl_logbuch:
        return 3841;
    case befehl_messwerte:
        return 3585;
    case befehl_gongzeiten:
        return 1025;
    case befehl_cu1:
        return 11;
    default:
        return 0;
    }
}

int responseFrameLength(std::uint8_t code) {
    // For system data this is 51969 + 2 = 51971; a code that is no response gives just 2.
    return 2 + responseLength(code); // the start byte and the code come first
}
} // namespace frames
