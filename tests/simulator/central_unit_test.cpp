/*
 * Drives the simulated central unit as the PC would. The PC's bytes go through a RequestParser,
 * each complete request is handled, and the answers are collected. The tests cover login levels
 * and logout, answers served from the unit's memory, data frames written into their regions, and
 * injected faults such as refused, unanswered or corrupted answers. Each unit starts from the same
 * demo installation, so any byte the unit did not change still equals the installation's byte.
 */
#include "core/demo/demo_installation.h"
#include "core/model/image_layout.h"
#include "core/protocol/frames.h"
#include "simulator/central_unit.h"
#include "simulator/request_parser.h"

#include <gtest/gtest.h>

namespace {
using frames::Control;
using frames::Status;

// Built once on first use and shared by every test, both as the unit's starting data and as the
// reference for unchanged bytes.
const SystemModel& installation() {
    static const SystemModel model = [] {
        SystemModel demoModel;
        demo::buildInstallation(demoModel);
        return demoModel;
    }();
    return model;
}

class CentralUnitTest : public ::testing::Test {
protected:
    // Replaces any previous unit, so a test can restart with other faults; the parser is kept.
    void startUnit(AnswerFaults faults = {}) {
        unit_ = std::make_unique<CentralUnit>(
            installation(), CentralUnit::Codes{QStringLiteral("444444"), QStringLiteral("333333")}, faults);
    }
    // Frames the PC's bytes the way the simulator does and collects the answers.
    QList<QByteArray> send(const QByteArray& bytes) {
        // A send with no prior startUnit creates a unit without faults.
        if (!unit_)
            startUnit();
        QList<QByteArray> answers;
        for (char byte : bytes)
            if (auto request = parser_.push(static_cast<std::uint8_t>(byte), 0)) {
                answers << unit_->handle(*request);
                // After each handled request, the parser takes the unit's current
                // rowsAtLevelThree, since a login can change what the parser must expect next.
                parser_.setLevelThree(unit_->rowsAtLevelThree());
            }
        return answers;
    }
    QList<QByteArray> login(const char* code = "444444") {
        return send(frames::loginFrame(QString::fromLatin1(code)));
    }
    static QByteArray ack(Status status) { return frames::acknowledgement(status); }
    // Reads one byte of the unit's current memory image, so a unit must already exist.
    int byteAt(int address) const { return unit_->image()(address); }

    std::unique_ptr<CentralUnit> unit_;
    RequestParser parser_;
};

TEST_F(CentralUnitTest, LoginGrantsTheLevelOfTheCode) {
    const std::pair<const char*, Status> cases[] = {{"444444", Status::Level4},
                                                    {"333333", Status::Level3},
                                                    {"444445", Status::Error},
                                                    {"44444x", Status::Error}};
    // Each code gets a fresh unit. A correct code is answered with its level, and a wrong or
    // non-digit code with Error.
    for (auto [code, status] : cases) {
        startUnit();
        EXPECT_EQ(login(code), QList<QByteArray>{ack(status)}) << code;
    }
    // A wrong code leaves the unit logged out.
    EXPECT_EQ(send(frames::controlFrame(Control::RequestLogbook)),
              QList<QByteArray>{ack(Status::NotLoggedIn)});
    login();
    // Logout is acknowledged with NotLoggedIn. The data frame after it is refused and the image is
    // left untouched.
    EXPECT_EQ(send(frames::controlFrame(Control::Logout)), QList<QByteArray>{ack(Status::NotLoggedIn)});
    EXPECT_EQ(send(frames::dataFrame(frames::befehl_cu2, QByteArray(62, 1))),
              QList<QByteArray>{ack(Status::NotLoggedIn)});
    EXPECT_EQ(byteAt(layout::kCu2First), installation().systemdaten(layout::kCu2First));
}

TEST_F(CentralUnitTest, RequestsAreAnsweredFromItsMemory) {
    login();
    const QList<QByteArray> answers = send(frames::controlFrame(Control::RequestSwitchingTimes) +
                                           frames::controlFrame(Control::RequestSystemData) +
                                           frames::controlFrame(Control::RequestMeasuredValues) +
                                           frames::controlFrame(Control::RequestLogbook));
    ASSERT_EQ(answers.size(), 4);
    // Each answer has two leading bytes, the second being the code, then a payload that mirrors
    // the region byte for byte, then a checksum over everything before it.
    const std::tuple<int, int, int> regions[] = {
        {frames::befehl_gongzeiten, layout::kSwitchingTimesFirst, layout::kSwitchingTimesLast},
        {frames::befehl_systemdaten, layout::kReceivedFirst, layout::kReceivedLast},
        {frames::befehl_messwerte, layout::kToleranceBase + 1, layout::kValuePairsLast}};
    for (int i = 0; i < 3; ++i) {
        const auto [code, first, last] = regions[i];
        const QByteArray& frame = answers[i];
        ASSERT_EQ(frame.size(), 2 + frames::responseLength(code)) << code;
        EXPECT_EQ(static_cast<std::uint8_t>(frame.at(1)), code);
        EXPECT_EQ(static_cast<std::uint8_t>(frame.back()), frames::checksum(frame.chopped(1)));
        for (int address = first; address <= last; ++address)
            ASSERT_EQ(static_cast<std::uint8_t>(frame.at(2 + address - first)),
                      installation().systemdaten(address))
                << address;
    }
    const QByteArray& logbook = answers[3];
    ASSERT_EQ(logbook.size(), 2 + frames::responseLength(frames::befehl_logbuch));
    // Logbook entries are 16 bytes long, so entry 6 starts 16 * 5 bytes after the two leading
    // bytes.
    EXPECT_EQ(static_cast<std::uint8_t>(logbook.at(2 + 16 * 5)), installation().logbuchdaten(6, 1));

    EXPECT_EQ(send(frames::controlFrame(Control::ResetLogbook)), QList<QByteArray>{ack(Status::Ok)});
    const QByteArray cleared = send(frames::controlFrame(Control::RequestLogbook)).value(0);
    // After a reset, all 3840 logbook bytes, 240 entries of 16, are zero.
    EXPECT_EQ(cleared.mid(2, 3840), QByteArray(3840, 0));
    // The write sequence's start and end are not acknowledged; the PC does not wait for them.
    EXPECT_TRUE(
        send(frames::controlFrame(Control::WriteStart) + frames::controlFrame(Control::WriteEnd)).isEmpty());
}

TEST_F(CentralUnitTest, DataFramesLandInTheirRegion) {
    login("333333");
    // At level 3, a unit row is sent as 53 bytes.
    QByteArray row(53, 0);
    for (int j = 0; j < row.size(); ++j)
        row[j] = static_cast<char>(200 + j % 50);
    EXPECT_EQ(send(frames::unitFrame(2, row)), QList<QByteArray>{ack(Status::Ok)});
    const int start = 34544 + 64;
    for (int j = 0; j < 53; ++j)
        EXPECT_EQ(byteAt(start + j), static_cast<std::uint8_t>(row.at(j))) << j;
    // At level 3 the last eleven fields of an amplifier row are not sent and keep their value.
    for (int j = 53; j < 64; ++j)
        EXPECT_EQ(byteAt(start + j), installation().systemdaten(start + j)) << j;

    // A macros frame covers exactly kMacrosFirst to kMacrosLast, and the byte after that must stay
    // unchanged.
    EXPECT_EQ(send(frames::dataFrame(frames::befehl_makros, QByteArray(4080, 7))),
              QList<QByteArray>{ack(Status::Ok)});
    EXPECT_EQ(byteAt(layout::kMacrosFirst), 7);
    EXPECT_EQ(byteAt(layout::kMacrosLast), 7);
    EXPECT_EQ(byteAt(layout::kMacrosLast + 1), installation().systemdaten(layout::kMacrosLast + 1));

    QByteArray damaged = frames::dataFrame(frames::befehl_cu2, QByteArray(62, 5));
    // Flipping one bit of the checksum makes the unit answer Error and leave the image unchanged.
    damaged.back() = static_cast<char>(damaged.back() ^ 0x10);
    EXPECT_EQ(send(damaged), QList<QByteArray>{ack(Status::Error)});
    EXPECT_EQ(byteAt(layout::kCu2First), installation().systemdaten(layout::kCu2First));
}

TEST_F(CentralUnitTest, InjectedAnswerFaults) {
    const QByteArray frame = frames::dataFrame(frames::befehl_cu2, QByteArray(62, 5));
    // Data frames are counted after the login. The 2nd is refused, the 3rd is applied but left
    // unanswered, and the 4th is handled normally again.
    startUnit({.nakAtDataFrame = 2, .dropAckAtDataFrame = 3, .corruptResponseCode = 0});
    login();
    EXPECT_EQ(send(frame), QList<QByteArray>{ack(Status::Ok)});
    EXPECT_EQ(send(frames::dataFrame(frames::befehl_cu2, QByteArray(62, 6))),
              QList<QByteArray>{ack(Status::Error)});
    EXPECT_EQ(byteAt(layout::kCu2First), 5) << "a refused frame is not applied";
    EXPECT_TRUE(send(frames::dataFrame(frames::befehl_cu2, QByteArray(62, 8))).isEmpty());
    EXPECT_EQ(byteAt(layout::kCu2First), 8) << "a frame whose answer is lost was applied";
    EXPECT_EQ(send(frame), QList<QByteArray>{ack(Status::Ok)});

    // A unit set to corrupt the system-data answer still sends the full length, only with a wrong
    // checksum.
    startUnit(
        {.nakAtDataFrame = 0, .dropAckAtDataFrame = 0, .corruptResponseCode = frames::befehl_systemdaten});
    login();
    const QByteArray data = send(frames::controlFrame(Control::RequestSystemData)).value(0);
    ASSERT_EQ(data.size(), 2 + frames::responseLength(frames::befehl_systemdaten));
    EXPECT_NE(static_cast<std::uint8_t>(data.back()), frames::checksum(data.chopped(1)));
}

TEST_F(CentralUnitTest, AFirstCorruptedAnswerAndSpecialFunctionsAfterEachLogin) {
    // Records, for each answer, whether its last byte matches the checksum of the bytes before it.
    auto goodChecksums = [](const QList<QByteArray>& answers) {
        QList<bool> good;
        for (const QByteArray& answer : answers)
            good << (static_cast<std::uint8_t>(answer.back()) == frames::checksum(answer.chopped(1)));
        return good;
    };
    // Acknowledgements count as answers with code befehl_steuer here. With first-only set, only
    // the very first one is corrupted.
    startUnit({.corruptResponseCode = frames::befehl_steuer, .corruptFirstOnly = true});
    EXPECT_EQ(goodChecksums(login()), QList<bool>{false});
    EXPECT_EQ(goodChecksums(login()), QList<bool>{true});

    startUnit({.corruptResponseCode = frames::befehl_cu1,
               .corruptFirstOnly = true,
               .specialFunctionsAfterLogin = true});
    // With special functions on, each login is answered by its acknowledgement and a cu1 answer,
    // and only the first cu1 answer is corrupted.
    const QList<QByteArray> first = login();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first.at(0), ack(Status::Level4));
    EXPECT_EQ(first.at(1).size(), 2 + frames::responseLength(frames::befehl_cu1));
    EXPECT_EQ(goodChecksums(first), (QList<bool>{true, false}));
    EXPECT_EQ(goodChecksums(login("333333")), (QList<bool>{true, true}));
    EXPECT_EQ(send(frames::controlFrame(Control::RequestLogbook)).size(), 1) << "only after a login";
}
} // namespace
