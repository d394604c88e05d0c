#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

// One frame from the PC as the central unit received it.
struct Request {
    std::uint8_t code = 0;
    // Everything between the code and the checksum: for control frames the length byte, the
    // sub-command and its data; for code 231 the row number and the cells.
    QByteArray payload;
    bool checksumOk = false;

    // Control frames only.
    int subCommand() const { return payload.size() >= 2 ? static_cast<std::uint8_t>(payload.at(1)) : -1; }
};

// Frames the byte stream from the PC. Control frames announce their length; data frames have a size
// by code, and unit rows by row number and the access level the unit granted. Bytes outside a frame
// are ignored; a pause of more than a second inside a frame abandons it, as the PC does.
class RequestParser {
public:
    static constexpr qint64 kFrameTimeoutMs = 1000;

    void setLevelThree(bool levelThree) { levelThree_ = levelThree; }

    // Takes one byte that arrived at nowMs; returns the frame this byte completes, if any.
    std::optional<Request> push(std::uint8_t byte, qint64 nowMs);
    // Bytes that belonged to no whole frame: junk between frames and the bytes of abandoned ones.
    qint64 bytesOutsideFrames() const { return bytesOutsideFrames_; }

private:
    enum class State { Idle, Code, Length, Row, Body };

    void abandonFrame();
    void startBody(int remaining);

    State state_ = State::Idle;
    QByteArray frame_;  // from the start byte on
    int remaining_ = 0; // bytes still due, checksum included
    qint64 lastByteMs_ = 0;
    bool levelThree_ = false;
    qint64 bytesOutsideFrames_ = 0;
};
