/*
 * Tests the receiver of ProtocolSession. It splits the incoming bytes into frames that start with
 * 0xF2 and checks each checksum. Only then does it update the model, emit events and set the menu
 * state. Frames may arrive in pieces, and bytes outside a frame and unknown codes are skipped. A
 * frame is dropped when its start byte waits too long for a code byte or a gap inside it reaches
 * the limit. Acknowledgements set the login state and level. Data responses fill the image and
 * tables only when their checksum holds.
 */
#include "core/model/labels.h"
#include "protocol_fixture.h"

namespace {
using frames::Status;

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Byte k is (k * 7 + seed) mod 256; the last test recomputes this to find where each byte went.
QByteArray countingPayload(int size, int seed) {
    QByteArray payload(size, '\0');
    for (int k = 0; k < size; ++k)
        payload[k] = static_cast<char>((k * 7 + seed) % 256);
    return payload;
}

class ReceiverTest : public ProtocolFixture {};

TEST_F(ReceiverTest, NoiseAndUnknownCodesAreSkippedAndTheNextStartByteBeginsAFrame) {
    model.quittung_text = QStringLiteral("Fehler");
    // Four bytes without a start byte, then the unknown code 0xEA, then a valid acknowledgement;
    // only the last frame takes effect.
    receive(hex("0011E0D3") + hex("F2EA") + hex("F2E001D3"));
    EXPECT_TRUE(model.quittung_ok);
    EXPECT_EQ(model.quittung_text, QStringLiteral("OK"));
    // The receiver ends in state 0 after the last frame.
    EXPECT_EQ(session->receiver().empfangs_status(), 0);
}

TEST_F(ReceiverTest, AnAcknowledgementWithABadChecksumHasNoEffect) {
    model.quittung_text = QStringLiteral("Fehler");
    // The correct checksum is 0xD3, so 0xD4 makes the frame invalid.
    receive(hex("F2E001D4"));
    EXPECT_FALSE(model.quittung_ok);
    EXPECT_EQ(model.quittung_text, QStringLiteral("Fehler"));
    EXPECT_TRUE(log.acknowledgements.isEmpty());
}

TEST_F(ReceiverTest, AcknowledgementStatusesSetTheLoginAndAcknowledgementState) {
    struct Case {
        int status;
        QString meldung;
        bool quittungOk;
        QString quittungText;
        bool angemeldet;
        QString ebene;
        QList<bool> access;
        int notices;
    };
    const QString before = QStringLiteral("vorher");
    // Status 0 reports a code error, 1 an OK, 2 a logout, 3 and 4 a login at that level with 3
    // adding one notice; status 7 changes none of the checked state.
    const Case cases[] = {
        {0, "Code Fehler!", false, "Fehler", true, "4", {}, 0},
        {1, {}, true, "OK", true, "4", {}, 0},
        {2, "nicht angemeldet !", false, before, false, "4", {false}, 0},
        {3, "angemeldet !", true, before, true, "3", {true}, 1},
        {4, "angemeldet !", true, before, true, "4", {true}, 0},
        {7, {}, false, before, true, "4", {}, 0},
    };
    for (const Case& c : cases) {
        model.angemeldet = true;
        model.zugangsebene = QStringLiteral("4");
        model.quittung_ok = false;
        model.quittung_text = before;
        log.clear();
        acknowledge(static_cast<Status>(c.status));
        EXPECT_EQ(log.meldung, c.meldung.isEmpty() ? QStringList{} : QStringList{c.meldung}) << c.status;
        EXPECT_EQ(model.quittung_ok, c.quittungOk) << c.status;
        EXPECT_EQ(model.quittung_text, c.quittungText) << c.status;
        EXPECT_EQ(model.angemeldet, c.angemeldet) << c.status;
        EXPECT_EQ(model.zugangsebene, c.ebene) << c.status;
        EXPECT_EQ(log.access, c.access) << c.status;
        EXPECT_EQ(log.notices.size(), c.notices) << c.status;
    }
}

TEST_F(ReceiverTest, LevelThreeAfterLevelFourShowsTheFirmwareMessageOnEveryLogin) {
    acknowledge(Status::Level4);
    // The notice appears on each level-3 login, not only on the first change from level 4.
    acknowledge(Status::Level3);
    EXPECT_EQ(model.zugangsebene, QStringLiteral("3"));
    acknowledge(Status::Level3);
    const QString firmware = QStringLiteral("Es gibt eine neue Firmware für diese Anlage!");
    EXPECT_EQ(log.notices, (QStringList{firmware, firmware}));
}

TEST_F(ReceiverTest, BytesArrivingDuringTheFirmwareMessageWaitUntilItIsClosed) {
    // The message box runs its own event loop, in which the port delivers the next frame.
    QStringList order;
    // The frame fed inside the handler is held until the handler returns, so the model is still
    // logged in inside it and logged out right after.
    QObject::connect(&session->events(), &ProtocolEvents::notice, [&](const QString&) {
        receive(frames::acknowledgement(Status::NotLoggedIn));
        order << (model.angemeldet ? "logged in while the box is open" : "processed inside the box");
    });
    acknowledge(Status::Level3);
    order << (model.angemeldet ? "still logged in" : "logged out after the box");
    EXPECT_EQ(order, (QStringList{"logged in while the box is open", "logged out after the box"}));
    EXPECT_EQ(log.access, (QList<bool>{true, false}));
}

TEST_F(ReceiverTest, WriteAllMenuIsDisabledByInputAndEnabledAfterEachProcessedFrame) {
    // Noise alone disables the menu, and since no frame ends it is not enabled again.
    receive(hex("0011"));
    EXPECT_EQ(log.writeAllMenu, QList<bool>{false});
    // One chunk ends a not-logged-in acknowledgement and starts another frame. Its checksum is
    // 0xF2 + 0xE0 + 0x02 = 468, which is 0xD4 modulo 256. The end of the first frame enables the
    // menu, and the bytes after it disable it again.
    receive(hex("F2E002") + hex("D4"
                                "F2E0"));
    EXPECT_EQ(log.writeAllMenu, (QList<bool>{false, true, false}));
    receive(hex("01D3"));
    // 01 D3 completes the second frame, which enables the menu again.
    EXPECT_EQ(log.writeAllMenu, (QList<bool>{false, true, false, true}));
    // "not logged in" disables it with the other two items, and the end of the frame enables it again.
    log.clear();
    acknowledge(Status::NotLoggedIn);
    EXPECT_EQ(log.access, QList<bool>{false});
    EXPECT_EQ(log.writeAllMenu, (QList<bool>{false, true}));
}

TEST_F(ReceiverTest, AGapOfOneSecondInsideAFrameDropsItSilently) {
    // Also a second of real time where the pacing runs faster: the unit sends no faster for that.
    for (const int scale : {1, 20}) {
        SCOPED_TRACE(scale);
        // The scale multiplies the allowed gap, so 999 * scale keeps the frame and 1000 * scale
        // drops it.
        timeline.setUnitWaitScale(scale);
        model.quittung_ok = false;
        receive(hex("F2E001"));
        timeline.advance(999 * scale);
        receive(hex("D3"));
        EXPECT_TRUE(model.quittung_ok);

        model.quittung_ok = false;
        receive(hex("F2E001"));
        timeline.advance(1000 * scale);
        receive(hex("D3"));
        EXPECT_FALSE(model.quittung_ok);
        // After a drop the receiver is idle again and reads the next whole frame normally.
        EXPECT_EQ(session->receiver().empfangs_status(), 0);
        receive(hex("F2E001D3"));
        EXPECT_TRUE(model.quittung_ok);
        // A frame dropped for its gap sets no message.
        EXPECT_TRUE(log.meldung.isEmpty());
    }
}

TEST_F(ReceiverTest, AFrameCutOffWithItsConnectionIsNotContinuedByTheNextOne) {
    // The device goes away between two deliveries, or while the firmware message of a login is open and
    // more of the old connection's bytes wait behind it. Within the second that would drop the frame,
    // the next connection's first answer must not become its payload.
    const QByteArray cutOff = hex("F2E1") + QByteArray(100, '\x07');
    for (const bool insideMessageBox : {false, true}) {
        SCOPED_TRACE(insideMessageBox ? "inside the message box" : "between deliveries");
        if (insideMessageBox) {
            const auto vanishing =
                QObject::connect(&session->events(), &ProtocolEvents::notice, [this] { device->vanish(); });
            receive(frames::acknowledgement(Status::Level3) + cutOff);
            QObject::disconnect(vanishing);
        } else {
            receive(cutOff);
            device->vanish();
        }
        // Reopening must start the receiver afresh; otherwise the acknowledgement would be read as
        // payload of the cut frame.
        ASSERT_TRUE(port->open());
        model.quittung_ok = false;
        acknowledge(Status::Ok);
        EXPECT_TRUE(model.quittung_ok);
    }
}

TEST_F(ReceiverTest, UntilTheFirstCodeByteTheStartByteWaitsOnlyAHundredMilliseconds) {
    receive(hex("F2"));
    // 100 ms without a code byte drops the lone start byte, so the bytes that follow are noise.
    timeline.advance(100);
    receive(hex("E001D3"));
    EXPECT_FALSE(model.quittung_ok);
    receive(hex("F2"));
    timeline.advance(99);
    receive(hex("E0"));
    // Once the code byte has arrived the limit is 1000 ms, so the further 900 ms still keeps the
    // frame.
    EXPECT_EQ(session->receiver().timer1Interval(), 1000);
    timeline.advance(900);
    receive(hex("01D3"));
    EXPECT_TRUE(model.quittung_ok);
}

TEST_F(ReceiverTest, GoodSystemDataFillsTheImageAndTablesButNotTheSwitchingTimes) {
    QByteArray payload = countingPayload(51968, 3);
    // A start byte and a code inside the payload are counted as data, not as the start of a new
    // frame.
    payload[0] = static_cast<char>(frames::kStart); // a start byte inside the payload is data
    payload[1] = static_cast<char>(frames::befehl_steuer);
    // Offsets into the payload are image addresses minus kReceivedFirst.
    const int unit5 = model.blockStart(5) - layout::kReceivedFirst;
    payload[unit5] = 77;
    const int macro1Label = labelAddress(LabelKind::Makro, 1, 1) - layout::kReceivedFirst;
    payload.replace(macro1Label, 16, QByteArray("Eingang Nord\0\0\0\0", 16));
    model.gongzeiten(1, 1) = 9;
    // The frame is 51971 bytes (start, code, 51968 payload bytes and checksum), fed in pieces of
    // 997.
    const QByteArray frame = response(frames::befehl_systemdaten, payload);
    // Delivered in uneven pieces, as a port does.
    for (int at = 0; at < frame.size(); at += 997)
        receive(frame.mid(at, 997));

    EXPECT_EQ(log.meldung, QStringList{"Systemdaten"});
    for (int k : {0, 1, 2, 51967})
        EXPECT_EQ(model.systemdaten(layout::kReceivedFirst + k), static_cast<std::uint8_t>(payload[k])) << k;
    // The byte after the received range stays 0.
    EXPECT_EQ(model.systemdaten(layout::kReceivedLast + 1), 0);
    EXPECT_EQ(model.unit_daten(5, 1), 77);
    EXPECT_EQ(model.bez_makro(1).left(12), QStringLiteral("Eingang Nord"));
    // System data does not carry the switching times, so the value set before stays 9.
    EXPECT_EQ(model.gongzeiten(1, 1), 9);
    // The maximum is the 51969 bytes after the code byte; progress returns to 0 at the end and
    // never reports 51970.
    EXPECT_EQ(log.progressMaxima, QList<int>{51969});
    EXPECT_GT(log.progressValues.size(), 10);
    EXPECT_EQ(log.progressValues.last(), 0);
    EXPECT_FALSE(log.progressValues.contains(51970));
}

TEST_F(ReceiverTest, ABadSystemDataFrameChangesNothingButTheMessage) {
    model.unit_daten(5, 1) = 12;
    const QString label = model.bez_makro(1);
    QByteArray frame = response(frames::befehl_systemdaten, countingPayload(51968, 1));
    // Raising the checksum by one invalidates the frame without changing the payload.
    frame[frame.size() - 1] = static_cast<char>(frame.back() + 1);
    receive(frame);
    EXPECT_EQ(log.meldung, QStringList{"Systemdatenfehler"});
    // Payload byte 5 would be 5 * 7 + 1 = 36, so 0 shows that the image was not written.
    EXPECT_EQ(model.systemdaten(layout::kReceivedFirst + 5), 0);
    EXPECT_EQ(model.unit_daten(5, 1), 12);
    EXPECT_EQ(model.bez_makro(1), label);
}

TEST_F(ReceiverTest, ResponsesFillTheirTablesOnlyWhenTheChecksumHolds) {
    struct Case {
        int code;
        int payloadBytes;
        const char* good;
        const char* bad;
    };
    const Case cases[] = {
        {frames::befehl_logbuch, 3840, "Logbuch Daten OK", "Logbuch Daten Fehlerhaft!"},
        {frames::befehl_messwerte, 3584, "Messwerte OK", "Messwerte Fehlerhaft!"},
        {frames::befehl_gongzeiten, 1024, "Gonzeiten OK", "Gonzeiten Fehlerhaft!"},
        {frames::befehl_cu1, 10, "Sonderfunktionen OK", "Sonderfunktionen Fehlerhaft!"},
    };
    for (const Case& c : cases) {
        const auto logbook = model.logbuchdaten;
        const auto measured = model.messwerte;
        const auto switching = model.gongzeiten;
        const auto special = model.sonderfunktionen;
        const QByteArray payload = countingPayload(c.payloadBytes, c.code);
        QByteArray damaged = response(c.code, payload);
        // Index 5 is payload byte 3, after the start and code bytes; flipping its low bit breaks
        // the checksum.
        damaged[5] = static_cast<char>(damaged[5] ^ 1);
        log.clear();
        receive(damaged);
        EXPECT_EQ(log.meldung, QStringList{c.bad}) << c.code;
        // A bad frame must leave every table untouched, not only its own.
        EXPECT_TRUE(model.logbuchdaten == logbook && model.messwerte == measured &&
                    model.gongzeiten == switching && model.sonderfunktionen == special)
            << c.code;
        receive(response(c.code, payload));
        EXPECT_EQ(log.meldung.last(), QString::fromUtf8(c.good)) << c.code;
    }
    auto at = [](int k, int code) { return (k * 7 + code) % 256; }; // byte k of a counting payload
    // Logbook rows hold 16 bytes from row 1, so byte 16 starts row 2 and byte 3839 ends row 240.
    EXPECT_EQ(model.logbuchdaten(2, 1), at(16, frames::befehl_logbuch));
    EXPECT_EQ(model.logbuchdaten(240, 16), at(3839, frames::befehl_logbuch));
    EXPECT_EQ(model.messwerte(1, 4, 1), at(0, frames::befehl_messwerte));
    EXPECT_EQ(model.messwerte(512, 4, 1), at(511, frames::befehl_messwerte));
    // After the 512 bytes of column 4 come six bytes per row: byte 512 is row 1, column 1, byte 1,
    // and byte 518 starts row 2.
    EXPECT_EQ(model.messwerte(1, 1, 1), at(512, frames::befehl_messwerte));
    EXPECT_EQ(model.messwerte(1, 1, 2), at(513, frames::befehl_messwerte));
    EXPECT_EQ(model.messwerte(2, 1, 1), at(518, frames::befehl_messwerte));
    EXPECT_EQ(model.messwerte(512, 3, 2), at(3583, frames::befehl_messwerte));
    EXPECT_EQ(model.gongzeiten(1, 1), at(0, frames::befehl_gongzeiten));
    EXPECT_EQ(model.gongzeiten(256, 4), at(1023, frames::befehl_gongzeiten));
    // Only 1024 bytes arrive, four per row for rows 1 to 256, so row 257 keeps the default 255.
    EXPECT_EQ(model.gongzeiten(257, 1), 255);
    // Special functions are stored as the decimal text of each byte.
    EXPECT_EQ(model.sonderfunktionen(10), QString::number(at(9, frames::befehl_cu1)));
}
} // namespace
