#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

// The byte frames spoken with the central unit: start byte 242, a code, the payload and a checksum
// (sum of all bytes before it, modulo 256). Payload bytes are raw; nothing is escaped.
namespace frames {
constexpr std::uint8_t kStart = 242;

enum Code : std::uint8_t {
    befehl_steuer = 224,      // PC: control command; unit: acknowledgement
    befehl_systemdaten = 225, // unit: system data
    befehl_logbuch = 226,     // PC: set clock; unit: logbook
    befehl_messwerte = 227,   // PC: tolerances; unit: measured values
    befehl_gongzeiten = 228,  // both: switching times
    befehl_cu1 = 229,         // PC: first settings block; unit: special functions
    befehl_cu2 = 230,
    befehl_unit = 231,
    befehl_rufgruppen = 232,
    befehl_makros = 233,
};

enum class Control : std::uint8_t {
    Login = 1,
    Logout = 2,
    RequestSystemData = 3,
    RequestLogbook = 4,
    ResetLogbook = 5,
    ResetInstallation = 6,
    RequestMeasuredValues = 7,
    RequestSwitchingTimes = 8,
    WriteStart = 10,
    WriteEnd = 11,
};

// Acknowledgement status sent by the central unit.
enum class Status : std::uint8_t { Error = 0, Ok = 1, NotLoggedIn = 2, Level3 = 3, Level4 = 4 };

std::uint8_t checksum(const QByteArray& bytes);
// Appends the checksum of everything before it.
QByteArray withChecksum(QByteArray bytes);

// PC -> central unit.
QByteArray controlFrame(Control command);
// Each of the six characters is sent as its digit value; a character that is no digit counts 0.
QByteArray loginFrame(const QString& code);
// Exactly six digits 0..9: a code the unit gets as it was typed. loginFrame sends any other character
// as 0, so a typo might count as a failed attempt at the unit.
bool isLoginCode(const QString& code);
// Minute, hour, day, weekday (Monday 1 .. Sunday 7), month, year modulo 100.
QByteArray clockFrame(const QDateTime& localTime);
QByteArray dataFrame(Code code, const QByteArray& payload);
QByteArray unitFrame(int row, const QByteArray& cells);

// Payload bytes (checksum excluded) of a data frame the PC sends with this code; 0 for the control code
// and for codes the PC never sends. Code 231 depends on its row: see unitRowCells.
int requestPayloadLength(std::uint8_t code);
// Cells of unit row r that a code-231 frame carries after the row number: the amplifier rows 1..32
// carry 53 at access level "3" and 64 otherwise, power units 15, rows 40..43 eight, fire-brigade
// stations 32, call stations 288. 0 for a row that no frame carries.
int unitRowCells(int row, bool levelThree);

// Central unit -> PC.
QByteArray acknowledgement(Status status);
// Bytes that follow the code of a response (payload and checksum); 0 for a code that is no response.
int responseLength(std::uint8_t code);
// The whole response with its start byte and code; 2 for a code that is no response.
int responseFrameLength(std::uint8_t code);
} // namespace frames
