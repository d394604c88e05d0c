#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "core/safety/change_tracker.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {
// What an edit does to the model, and whether the data then differs from what was opened.
struct Edit {
    const char* name;
    std::function<void(SystemModel&)> apply;
    bool changes;
};

TEST(ChangeTracker, ComparesContentNotClicks) {
    const Edit edits[] = {
        {"a unit field",
         [](SystemModel& m) { m.unit_daten(3, 12) = static_cast<std::int16_t>(m.unit_daten(3, 12) ^ 1); },
         true},
        {"a label", [](SystemModel& m) { m.bez_bereich(7) = QStringLiteral("Foyer"); }, true},
        {"a switching time", [](SystemModel& m) { m.gongzeiten(4, 2) = 33; }, true},
        {"a tolerance", [](SystemModel& m) { m.messwerte(9, 4, 1) = 25; }, true},
        {"an image byte no table covers", [](SystemModel& m) { m.systemdaten(31500) ^= 0xFF; }, true},
        {"a value stored again as it was", [](SystemModel& m) { m.makrodaten(3, 1) = m.makrodaten(3, 1); },
         false},
        {"an edit taken back",
         [](SystemModel& m) {
             const auto before = m.gruppendaten(2, 5);
             m.gruppendaten(2, 5) = static_cast<std::uint8_t>(before + 1);
             m.gruppendaten(2, 5) = before;
         },
         false},
        // Packing stores a "not set" cell as 0: the data is the same.
        {"a zero cell shown as not set", [](SystemModel& m) { m.unit_daten(1, 5) = -1; }, false},
        // The logbook and the measured impedances are no part of a configuration.
        {"the logbook", [](SystemModel& m) { m.logbuchdaten(1, 1) = 7; }, false},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        SystemModel model;
        model.unit_daten(1, 5) = 0;
        ChangeTracker tracker(model);
        ASSERT_FALSE(tracker.check());
        QSignalSpy announced(&tracker, &ChangeTracker::changedChanged);
        edit.apply(model);
        EXPECT_EQ(tracker.check(), edit.changes);
        EXPECT_EQ(tracker.check(), edit.changes); // asked again, the answer is not announced twice
        EXPECT_EQ(announced.count(), edit.changes ? 1 : 0);
    }
}

TEST(ChangeTracker, ANewBaselineClearsAndAnUnknownOneStaysChanged) {
    SystemModel model;
    ChangeTracker tracker(model);
    EXPECT_EQ(tracker.origin().kind, DataOrigin::Kind::Defaults);
    model.bez_makro(1) = QStringLiteral("Alarm");
    ASSERT_TRUE(tracker.check());

    const QDateTime saved(QDate(2025, 3, 2), QTime(10, 11));
    tracker.setBaseline(DataOrigin::file(QStringLiteral("/tmp/anlage.cfg"), saved));
    EXPECT_FALSE(tracker.changed());
    EXPECT_EQ(tracker.origin().text(), QStringLiteral("/tmp/anlage.cfg"));
    model.bez_makro(1) = QStringLiteral("Räumung");
    EXPECT_TRUE(tracker.check());
    model.bez_makro(1) = QStringLiteral("Alarm");
    EXPECT_FALSE(tracker.check());

    // A recovered copy: what it was changed against is gone, so even its own content counts as changed.
    tracker.setBaselineUnknown(DataOrigin::readFromUnit(saved));
    EXPECT_TRUE(tracker.check());
    EXPECT_EQ(tracker.origin().text(), QStringLiteral("Zentrale, gelesen 02.03.2025 10:11"));
    tracker.setBaseline(DataOrigin::writtenToUnit(saved));
    EXPECT_FALSE(tracker.check());
    EXPECT_EQ(tracker.origin().text(), QStringLiteral("Zentrale, geschrieben 02.03.2025 10:11"));
}

TEST(ChangeTracker, ChecksWithoutPackingTheModel) {
    SystemModel model;
    ChangeTracker tracker(model);
    const std::uint8_t macroByte = model.makrodaten(5, 5);
    const std::int16_t unitCell = model.unit_daten(2, 3);
    model.unit_daten(2, 3) = -1;
    model.makrodaten(5, 5) = static_cast<std::uint8_t>(macroByte + 1);
    const SystemImage image = model.systemdaten;
    ASSERT_TRUE(tracker.check());
    EXPECT_TRUE(model.systemdaten == image);
    EXPECT_EQ(model.unit_daten(2, 3), -1);

    // A cell that fits no byte cannot be saved or written: such data is changed.
    model.makrodaten(5, 5) = macroByte;
    model.unit_daten(2, 3) = unitCell;
    ASSERT_FALSE(tracker.check());
    model.unit_daten(4, 4) = 400;
    EXPECT_TRUE(tracker.check());
}
} // namespace
