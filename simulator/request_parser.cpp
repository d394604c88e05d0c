/*
 * A byte-at-a-time state machine. Idle waits for the start byte, Code decides how the size is
 * found, Length and Row set the bytes still due, and Body collects them through the checksum.
 * Stray and abandoned bytes go into the outside count. Only a finished Body yields a Request.
 */
#include "simulator/request_parser.h"

#include "core/protocol/frames.h"

std::optional<Request> RequestParser::push(std::uint8_t byte, qint64 nowMs) {
    // The pause is measured from the previous byte. After abandoning, this byte is handled from
    // Idle, so it can open a new frame.
    if (state_ != State::Idle && nowMs - lastByteMs_ > kFrameTimeoutMs)
        abandonFrame();
    lastByteMs_ = nowMs;

    switch (state_) {
    case State::Idle:
        if (byte == frames::kStart) {
            frame_ = QByteArray(1, static_cast<char>(byte));
            state_ = State::Code;
        } else {
            ++bytesOutsideFrames_;
        }
        return std::nullopt;
    case State::Code:
        if (byte == frames::kStart) { // a stray start byte before the real one
            ++bytesOutsideFrames_;
            return std::nullopt;
        }
        frame_.append(static_cast<char>(byte));
        if (byte == frames::befehl_steuer)
            state_ = State::Length;
        else if (byte == frames::befehl_unit)
            state_ = State::Row;
        else if (const int length = frames::requestPayloadLength(byte))
            startBody(length + 1);
        else
            abandonFrame();
        return std::nullopt;
    case State::Length:
        // The length counts the sub-command, its data and the checksum.
        frame_.append(static_cast<char>(byte));
        // Even an empty sub-command needs the sub-command and checksum bytes, so a length below 2
        // cannot be a frame.
        if (byte < 2)
            abandonFrame();
        else
            startBody(byte);
        return std::nullopt;
    case State::Row:
        frame_.append(static_cast<char>(byte));
        if (const int cells = frames::unitRowCells(byte, levelThree_))
            startBody(cells + 1);
        else
            abandonFrame();
        return std::nullopt;
    case State::Body:
        frame_.append(static_cast<char>(byte));
        if (--remaining_ > 0)
            return std::nullopt;
        state_ = State::Idle;
        Request request;
        request.code = static_cast<std::uint8_t>(frame_.at(1));
        // This skips the start byte, the code and the checksum: a 6-byte frame yields bytes 2 to
        // 4.
        request.payload = frame_.mid(2, frame_.size() - 3);
        request.checksumOk = frames::checksum(frame_.first(frame_.size() - 1)) == byte;
        return request;
    }
    return std::nullopt;
}

void RequestParser::abandonFrame() {
    bytesOutsideFrames_ += frame_.size();
    state_ = State::Idle;
}

void RequestParser::startBody(int remaining) {
    remaining_ = remaining;
    state_ = State::Body;
}
