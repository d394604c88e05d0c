/*
 * Tests the frames sent to and parsed from the central unit. Each frame starts with the start byte
 * 0xF2 and a code byte. It ends with a checksum: the sum of all bytes before it, modulo 256.
 */
#include "core/protocol/frames.h"

#include <gtest/gtest.h>

namespace {
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

TEST(Frames, WorkedExamples) {
    // For Logout, 0xF2 + 0xE0 + 0x02 + 0x02 = 470, and 470 - 256 = 214 = 0xD6.
    EXPECT_EQ(frames::controlFrame(frames::Control::Logout), hex("F2E00202D6"));
    EXPECT_EQ(frames::controlFrame(frames::Control::RequestSystemData), hex("F2E00203D7"));
    EXPECT_EQ(frames::controlFrame(frames::Control::WriteEnd), hex("F2E0020BDF"));
    EXPECT_EQ(frames::acknowledgement(frames::Status::Ok), hex("F2E001D3"));
    const QDateTime monday(QDate(2023, 1, 9), QTime(14, 5));
    EXPECT_EQ(frames::clockFrame(monday), hex("F2E2050E0901011709"));
}

TEST(Frames, ControlChecksumsFollowTheSubCommand) {
    const std::pair<frames::Control, int> cases[] = {
        {frames::Control::RequestLogbook, 216},        {frames::Control::ResetLogbook, 217},
        {frames::Control::ResetInstallation, 218},     {frames::Control::RequestMeasuredValues, 219},
        {frames::Control::RequestSwitchingTimes, 220}, {frames::Control::WriteStart, 222}};
    for (auto [command, sum] : cases) {
        const QByteArray frame = frames::controlFrame(command);
        // Every control frame is five bytes long, and only the sub-command byte moves the
        // checksum.
        ASSERT_EQ(frame.size(), 5);
        EXPECT_EQ(static_cast<std::uint8_t>(frame.at(4)), sum) << int(command);
    }
}

TEST(Frames, LoginSendsDigitValuesAndZeroForOtherCharacters) {
    EXPECT_EQ(frames::loginFrame(QStringLiteral("444444")), hex("F2E00801040404040404F3"));
    const QByteArray withLetter = frames::loginFrame(QStringLiteral("12345x"));
    // The letter is sent as 0. Start, code and 08 01 sum to 475, which is 219 modulo 256, and the
    // digits 1 to 5 add 15.
    EXPECT_EQ(withLetter, hex("F2E00801010203040500") + QByteArray(1, char((219 + 15) % 256)));
}

TEST(Frames, DataFramesCarryPayloadUnchangedIncludingTheStartByte) {
    const QByteArray payload = hex("F2F2E0");
    const QByteArray frame = frames::dataFrame(frames::befehl_cu2, payload);
    // The payload's own start byte 0xF2 is sent unescaped and counted in the checksum.
    EXPECT_EQ(frame, hex("F2E6F2F2E0") + QByteArray(1, char((242 + 230 + 242 + 242 + 224) % 256)));
    const QByteArray unit = frames::unitFrame(33, QByteArray(15, char(1)));
    ASSERT_EQ(unit.size(), 2 + 1 + 15 + 1);
    EXPECT_EQ(static_cast<std::uint8_t>(unit.at(2)), 33);
    // A unit frame puts the unit number between the code and the payload: 0xF2 + 0xE7 + 33 + 15 *
    // 1.
    EXPECT_EQ(static_cast<std::uint8_t>(unit.back()), (242 + 231 + 33 + 15) % 256);
}

TEST(Frames, ResponseLengths) {
    // responseLength counts the bytes after the code byte: a status plus checksum for an
    // acknowledgement, and 51968 payload bytes plus checksum for system data. Codes that are not
    // responses give 0.
    EXPECT_EQ(frames::responseLength(224), 2);
    EXPECT_EQ(frames::responseLength(225), 51969);
    EXPECT_EQ(frames::responseLength(229), 11);
    EXPECT_EQ(frames::responseLength(230), 0);
    EXPECT_EQ(frames::responseLength(0xEA), 0);
}
} // namespace
