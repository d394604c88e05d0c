#include "core/demo/demo_installation.h"
#include "core/files/config_file.h"
#include "support/demo_images.h"
#include "support/device_link.h"
#include "support/model_parts.h"
#include "support/scaled_timeline.h"
#include "support/simulated_manager.h"
#include "support/simulator_process.h"
#include "support/write_all_image.h"

#include <gtest/gtest.h>

// Every fault the line or the unit can bring, one row each, against the simulated unit through the
// real serial stack. A row names the fault, what the program does, and what the user must get: the
// reaction the receive and transfer rules prescribe, the status or message that says so, no hang, no
// half-taken data; and afterwards the same transfer works on the same port.
namespace {
using Outcome = ProtocolEvents::Outcome;

enum Action {
    LogIn,
    SpecialFunctions, // they come unasked after the login's answer
    ReadAll,
    ReadLogbook,
    ReadMeasuredValues,
    ReadSwitchingTimes,
    WriteAll,
    WriteAllWithCommands, // a login, a read and a port test are tried while it runs
};

enum Result {
    Taken,   // the action brings what it is for despite the fault
    Dropped, // it does not; what came in part-way is not taken
    Lost,    // the device went away; the port opens again once it is back
};

struct FaultCase {
    const char* name;
    QStringList faults; // the simulator's options
    Action action;
    Result result;
    QString shown; // part of a status text or message the user must get; empty where the rule is silence
};

// Data frames of a write-all are counted by the simulator from 1: CU1, CU2, the unit rows 1..71 (row 5 is
// frame 7), Makros 74, RufGr 75, GZeiten 76, Toleranz 77.
// One row per case.
// clang-format off
const FaultCase kCases[] = {
    // A rejected frame is sent again and the sequence goes on.
    {"NakInCU1", {"--nak-at", "1"}, WriteAll, Taken, "Code Fehler!"},
    {"NakInAUnitRow", {"--nak-at", "7"}, WriteAll, Taken, "Code Fehler!"},
    {"NakInMakros", {"--nak-at", "74"}, WriteAll, Taken, "Code Fehler!"},
    {"NakInGZeiten", {"--nak-at", "76"}, WriteAll, Taken, "Code Fehler!"},
    {"NakInToleranz", {"--nak-at", "77"}, WriteAll, Taken, "Code Fehler!"},
    // Ten ticks without an answer abandon the sequence, naming the step.
    {"DroppedAcknowledgement", {"--drop-ack", "7"}, WriteAll, Dropped, "keine Quittung bei AU Zeile 5"},
    // A bad checksum: an acknowledgement has no effect, a data answer changes nothing but `meldung`.
    {"BadChecksumAcknowledgement", {"--corrupt-first", "224"}, LogIn, Dropped, ""},
    {"BadChecksumSystemData", {"--corrupt-first", "225"}, ReadAll, Dropped, "Systemdatenfehler"},
    {"BadChecksumLogbook", {"--corrupt-first", "226"}, ReadLogbook, Dropped, "Logbuch Daten Fehlerhaft!"},
    {"BadChecksumMeasuredValues", {"--corrupt-first", "227"}, ReadMeasuredValues, Dropped, "Messwerte Fehlerhaft!"},
    {"BadChecksumSwitchingTimes", {"--corrupt-first", "228"}, ReadSwitchingTimes, Dropped, "Gonzeiten Fehlerhaft!"},
    {"BadChecksumSpecialFunctions", {"--corrupt-first", "229", "--special-functions"}, SpecialFunctions, Dropped,
        "Sonderfunktionen Fehlerhaft!"},
    // A pause of 1.5 s inside an answer abandons it without a message.
    {"GapInAcknowledgement", {"--gap-at", "2"}, LogIn, Dropped, ""},
    {"GapInSystemData", {"--gap-at", "20000"}, ReadAll, Dropped, ""},
    {"GapInLogbook", {"--gap-at", "2000"}, ReadLogbook, Dropped, ""},
    {"GapInMeasuredValues", {"--gap-at", "2000"}, ReadMeasuredValues, Dropped, ""},
    {"GapInSwitchingTimes", {"--gap-at", "500"}, ReadSwitchingTimes, Dropped, ""},
    {"GapInSpecialFunctions", {"--gap-at", "5", "--special-functions"}, SpecialFunctions, Dropped, ""},
    // Bytes between frames are skipped.
    {"NoiseDuringRead", {"--noise"}, ReadAll, Taken, "Systemdaten"},
    {"NoiseDuringWrite", {"--noise"}, WriteAll, Taken, "Systemdaten gesendet"},
    // The device goes away mid-transfer.
    {"VanishDuringRead", {"--hangup-after", "20000"}, ReadAll, Lost, ""},
    {"VanishDuringWrite", {"--hangup-after", "30000"}, WriteAll, Lost, "Schnittstelle geschlossen bei"},
    // One transfer at a time: nothing may cut in, and the sequence lands byte for byte.
    {"CommandsDuringWrite", {}, WriteAllWithCommands, Taken, "Bitte warten: Eine Übertragung zur Zentrale läuft noch."},
};
// clang-format on

bool isWrite(Action action) {
    return action == WriteAll || action == WriteAllWithCommands;
}

// The write-all runs on a faster clock, as its ticks and line time would take a minute. The waits on the
// unit stay real, so that only the injected faults can exceed the 1000 ms between two bytes or the ten
// ticks for an acknowledgement.
int speedUp(Action action) {
    return isWrite(action) ? 20 : 1;
}

std::optional<Outcome> outcome(const FaultCase& c) {
    if (!isWrite(c.action))
        return std::nullopt;
    switch (c.result) {
    case Taken:
        return Outcome::Completed;
    case Dropped:
        return Outcome::NoAcknowledgement;
    case Lost:
        return Outcome::PortClosed;
    }
    return std::nullopt;
}

// What an action that did not get through may still have changed: a read-all's switching times come
// in a good answer of their own before the system data (and are requested after the special functions,
// see settled()), and a write-all zeroes the power-controller rows in the table as it sends them.
unsigned mayChangeWhenNotTaken(Action action) {
    if (action == ReadAll || action == SpecialFunctions)
        return kSwitchingTimes;
    return isWrite(action) ? kUnits : 0u;
}

bool start(SimulatedManager& manager, Action action) {
    Transfers& transfers = manager.session().transfers();
    manager.responses.clear();
    switch (action) {
    case LogIn:
    case SpecialFunctions:
        return transfers.einloggen(QString::fromLatin1(demo::kLevel4Code));
    case ReadAll:
        return transfers.readAll();
    case ReadLogbook:
        return transfers.requestLogbook();
    case ReadMeasuredValues:
        return transfers.requestMeasuredValues();
    case ReadSwitchingTimes:
        return transfers.requestSwitchingTimes();
    case WriteAll:
    case WriteAllWithCommands:
        return manager.writeAll();
    }
    return false;
}

// The action has ended for the program: its answers came or their wait ran out, the sequence is over.
// The special functions come unasked after the login's answer, so an answer requested behind them shows
// that they have been dealt with.
bool settled(SimulatedManager& manager, Action action) {
    const int timeoutMs = 60000;
    auto idle = [&] { return waitUntil([&] { return !manager.session().guard().busy(); }, timeoutMs); };
    if (action != SpecialFunctions)
        return idle();
    return idle() && manager.session().transfers().requestSwitchingTimes() && idle();
}

bool respondedGood(const SimulatedManager& manager, int code) {
    return manager.responses.contains(std::make_pair(code, true));
}

// Whether the action brought what it is for: the unit's data in the model, the login, the sequence
// completed.
bool taken(const SimulatedManager& manager, Action action) {
    const unsigned fromUnit = differingParts(manager.model, demoInstallation());
    switch (action) {
    case LogIn:
        return manager.model.angemeldet;
    case SpecialFunctions:
        return respondedGood(manager, frames::befehl_cu1) && manager.model.sonderfunktionen(10) == "10";
    case ReadAll:
        return respondedGood(manager, frames::befehl_systemdaten) && (fromUnit & kImageAndTables) == 0 &&
               respondedGood(manager, frames::befehl_gongzeiten) && (fromUnit & kSwitchingTimes) == 0;
    case ReadLogbook:
        return respondedGood(manager, frames::befehl_logbuch) && (fromUnit & kLogbook) == 0;
    case ReadMeasuredValues:
        return respondedGood(manager, frames::befehl_messwerte) && (fromUnit & kMeasuredValues) == 0;
    case ReadSwitchingTimes:
        return respondedGood(manager, frames::befehl_gongzeiten) && (fromUnit & kSwitchingTimes) == 0;
    case WriteAll:
    case WriteAllWithCommands:
        return manager.finished == Outcome::Completed;
    }
    return false;
}

bool wasShown(const SimulatedManager& manager, const QString& text) {
    for (const QString& shown : manager.statusTexts + manager.notices)
        if (shown.contains(text))
            return true;
    return false;
}

// After a write-all the unit holds exactly what was sent.
void expectUnitHolds(SimulatedManager& manager, SimulatorProcess& simulator, Action action) {
    if (!isWrite(action))
        return;
    const std::optional<SystemImage> unit = simulator.dumpedImage();
    ASSERT_TRUE(unit);
    const SystemImage expected =
        imageAfterWriteAll(demoInstallation().systemdaten, manager.model.systemdaten, false);
    EXPECT_EQ(differences(*unit, expected), QList<int>{});
}

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class FaultMatrix : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultMatrix, ReactsAsTheRulesSayAndTheNextTransferWorks) {
    const FaultCase& c = GetParam();
    DeviceLink device;
    auto simulator = std::make_unique<SimulatorProcess>(c.faults);
    ASSERT_TRUE(device.pointAt(*simulator));
    ScaledTimeline timeline(speedUp(c.action), ScaledTimeline::UnitWaits::Real);
    SimulatedManager manager(device.path(), timeline);
    if (isWrite(c.action)) {
        config_file::Loaded file;
        file.image = modifiedInstallation();
        config_file::apply(manager.model, file);
    }
    if (c.action != LogIn && c.action != SpecialFunctions) {
        ASSERT_TRUE(manager.login(demo::kLevel4Code));
    }
    const SystemModel before = manager.model;

    int letThrough = 0;
    bool tried = false;
    QObject::connect(&manager.session().events(), &ProtocolEvents::serAktivChanged, [&](const QString& text) {
        if (c.action == WriteAllWithCommands && text == QStringLiteral("Sende AU") &&
            !std::exchange(tried, true)) {
            Transfers& transfers = manager.session().transfers();
            letThrough += transfers.einloggen(QString::fromLatin1(demo::kLevel4Code)) + transfers.readAll() +
                          transfers.testPort();
        }
    });
    ASSERT_TRUE(start(manager, c.action));
    ASSERT_TRUE(settled(manager, c.action)) << "the transfer never ended";

    EXPECT_EQ(taken(manager, c.action), c.result == Taken);
    EXPECT_EQ(manager.finished, outcome(c));
    EXPECT_EQ(manager.lost, c.result == Lost);
    const QStringList shown = manager.statusTexts + manager.notices;
    EXPECT_TRUE(c.shown.isEmpty() || wasShown(manager, c.shown)) << shown.join(" | ").toStdString();
    if (c.action == WriteAllWithCommands) {
        EXPECT_EQ(letThrough, 0);
        EXPECT_EQ(manager.notices.join(" | "), QStringList(3, c.shown).join(" | "));
    }
    if (c.result == Taken)
        return expectUnitHolds(manager, *simulator, c.action);

    EXPECT_EQ(differingParts(before, manager.model) & ~mayChangeWhenNotTaken(c.action), 0u)
        << "half-taken data";
    if (c.result == Lost) {
        simulator = std::make_unique<SimulatorProcess>();
        ASSERT_TRUE(device.pointAt(*simulator));
        ASSERT_TRUE(manager.port().open());
        ASSERT_TRUE(manager.login(demo::kLevel4Code));
    }
    ASSERT_TRUE(start(manager, c.action))
        << "the port is not usable again: "
        << (manager.statusTexts + manager.notices).join(" | ").toStdString();
    ASSERT_TRUE(settled(manager, c.action));
    EXPECT_TRUE(taken(manager, c.action)) << "the same transfer without the fault";
    expectUnitHolds(manager, *simulator, c.action);
}

INSTANTIATE_TEST_SUITE_P(LineAndUnit, FaultMatrix, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });
} // namespace
