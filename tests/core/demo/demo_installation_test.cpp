/*
 * Builds the demo installation once for the whole suite and checks that it suits the editors. Unit
 * fields must stay within the ranges the editors offer, every kind of device must be present, and
 * no amplifier number or input card may be used twice. Macros, schedules, logbook and measurements
 * must be filled. Unpacking the demo's image afresh must give back its tables, labels and
 * passwords.
 */
#include "core/demo/demo_installation.h"
#include "core/model/image_layout.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"

#include <gtest/gtest.h>

#include <set>

namespace {
class DemoInstallation : public ::testing::Test {
protected:
    // The model is built once and shared by all tests through the const demo(); TearDownTestSuite
    // deletes it after the last test.
    static void SetUpTestSuite() {
        demo_ = new SystemModel;
        demo::buildInstallation(*demo_);
    }
    static void TearDownTestSuite() { delete demo_; }
    static const SystemModel& demo() { return *demo_; }

private:
    static SystemModel* demo_;
};
SystemModel* DemoInstallation::demo_ = nullptr;

struct FieldRange {
    const char* what;
    int row;
    int column;
    int min;
    int max;
};

// The demo must only hold values that the editors' lists can show; a value outside would open every
// editor on a " ?" entry instead of a meaningful installation.
TEST_F(DemoInstallation, UnitFieldsStayWithinWhatTheEditorsOffer) {
    std::vector<FieldRange> ranges;
    for (int u = 1; u <= 32; ++u) {
        ranges.push_back({"type", u, 1, 0, 2});
        for (int c = 2; c <= 5; ++c) {
            const int value = demo().unit_daten(u, c);
            // LS ID columns 2 to 5 accept 0 to 64 or 129 to 192; 65 to 128 and anything above 192
            // fail.
            EXPECT_TRUE(value <= 64 || (value >= 129 && value <= 192)) << "LS ID of unit " << u;
        }
        ranges.push_back({"amplifier number", u, 6, 0, 64});
        ranges.push_back({"amplifier number", u, 7, 0, 64});
        // Rows 1 to 8 need at least 1 for debounce and volume; rows 9 to 32 may hold 0.
        ranges.push_back({"debounce", u, 13, u <= 8 ? 1 : 0, 6});
        ranges.push_back({"volume", u, 25, u <= 8 ? 1 : 0, 40});
        ranges.push_back({"input card", u, 51, 0, 32});
        ranges.push_back({"music zone", u, 54, 0, 15});
    }
    for (int u = 33; u <= 39; ++u)
        ranges.push_back({"battery", u, 2, 0, 4});
    for (int u = 48; u <= 71; ++u)
        ranges.push_back({"station volume", u, 12, 0, 72});
    for (const FieldRange& range : ranges) {
        const int value = demo().unit_daten(range.row, range.column);
        EXPECT_GE(value, range.min) << range.what << " in row " << range.row;
        EXPECT_LE(value, range.max) << range.what << " in row " << range.row;
    }
}

TEST_F(DemoInstallation, HoldsEveryKindOfDevice) {
    std::multiset<int> unitTypes, stationTypes, brigadeTypes;
    for (int u = 1; u <= 39; ++u)
        unitTypes.insert(demo().unit_daten(u, 1));
    for (int u = 44; u <= 47; ++u)
        brigadeTypes.insert(demo().unit_daten(u, 1));
    for (int u = 48; u <= 71; ++u)
        stationTypes.insert(demo().unit_daten(u, 1));
    // Unit rows 1 to 39 need at least two of type 1, one of type 2 and exactly two of type 3. Each
    // of station types 6, 7, 12 and 13 must appear, and brigade rows 44 to 47 hold exactly one of
    // type 4 and one of type 11.
    EXPECT_GE(unitTypes.count(1), 2u);
    EXPECT_GE(unitTypes.count(2), 1u);
    EXPECT_EQ(unitTypes.count(3), 2u);
    for (int type : {6, 7, 12, 13})
        EXPECT_GE(stationTypes.count(type), 1u) << type;
    for (int type : {4, 11})
        EXPECT_EQ(brigadeTypes.count(type), 1u) << type;

    // Amplifier numbers and input cards must not clash, or the amplifier editor warns on every unit.
    std::set<int> amplifiers, cards;
    for (int u = 1; u <= 32; ++u) {
        for (int c : {6, 7}) {
            // A zero means no amplifier; set::insert reports false for a number already taken,
            // which marks the clash.
            if (const int n = demo().unit_daten(u, c)) {
                EXPECT_TRUE(amplifiers.insert(n).second) << "amplifier " << n;
            }
        }
        if (const int card = demo().unit_daten(u, 51)) {
            EXPECT_TRUE(cards.insert(card).second) << "card " << card;
        }
    }
}

TEST_F(DemoInstallation, SchedulesLogbookAndMeasurementsAreFilled) {
    int macros = 0;
    for (int m = 1; m <= layout::kMacros; ++m) {
        const int action = demo().makrodaten(m, 1);
        EXPECT_LE(action, 14);
        // Field 13 may reach 40 for actions 12 and above, and 72 below.
        EXPECT_LE(demo().makrodaten(m, 13), action >= 12 ? 40 : 72);
        macros += action != 0;
    }
    EXPECT_GE(macros, 5);

    int times = 0;
    for (int e = 1; e <= layout::kSwitchingTimes; ++e) {
        const int hour = demo().gongzeiten(e, 1);
        // An hour of 255 marks an unused entry; a used one needs a minute of at most 59 and a
        // macro of at least 1.
        EXPECT_TRUE(hour <= 23 || hour == 255);
        if (hour != 255) {
            ++times;
            EXPECT_LE(demo().gongzeiten(e, 2), 59);
            EXPECT_GE(demo().gongzeiten(e, 4), 1);
        }
    }
    EXPECT_GE(times, 5);

    std::set<int> events;
    int entries = 0;
    for (int e = 1; e <= layout::kLogbookEntries; ++e)
        if (const int event = demo().logbuchdaten(e, 1)) {
            ++entries;
            events.insert(event);
        }
    EXPECT_EQ(entries, 20);
    EXPECT_GE(events.size(), 10u);

    int measured = 0;
    for (int a = 1; a <= layout::kCircuits; ++a)
        measured += 256 * demo().messwerte(a, 1, 1) + demo().messwerte(a, 1, 2) <= 60000;
    EXPECT_GT(measured, 64);
}

TEST_F(DemoInstallation, ImageAndTablesAgreeAsAfterARead) {
    SystemModel reread;
    reread.systemdaten = demo().systemdaten;
    // Only the image is copied, so every table compared below comes from unpacking alone.
    tabellen_auspacken(reread, false);
    EXPECT_EQ(reread.unit_daten, demo().unit_daten);
    EXPECT_EQ(reread.makrodaten, demo().makrodaten);
    EXPECT_EQ(reread.gongzeiten, demo().gongzeiten);
    EXPECT_EQ(reread.messwerte, demo().messwerte);
    EXPECT_EQ(reread.bez_bereich(1), demo().bezeichnungen(LabelKind::Bereich, 1));
    EXPECT_TRUE(reread.bez_bereich(6).startsWith(QStringLiteral("EG Treppe Süd")));
    // Passwords are stored one digit per byte; the level-4 one matches the demo login code.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(demo().systemdaten(30888 + i), demo::kLevel4Code[i] - '0');
    // Address 30900 must hold at least 55.
    EXPECT_GE(demo().systemdaten(30900), 55);
}
} // namespace
