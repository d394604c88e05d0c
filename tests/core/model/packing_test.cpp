/*
 * Tests tabellen_auspacken and tabellen_packen, which copy between the flat system image and the
 * model's tables. Those tables are unit blocks, macros, groups, switching times, measured values
 * and labels. Unpacking fills the tables from the image. Packing first validates every cell; on an
 * out-of-range value it returns a PackError and writes nothing. packedImage produces the packed
 * image without changing the model. A patterned image makes any shifted placement visible.
 */
#include "core/model/packing.h"
#include "core/model/system_model.h"

#include <gtest/gtest.h>

namespace {
// An image whose every byte differs from its neighbours, so that a shifted copy shows.
void fillWithPattern(SystemImage& image) {
    // Adding a / 256 makes bytes 256 apart differ, which a * 7 mod 256 alone would repeat.
    for (int a = 0; a <= 65000; ++a)
        image(a) = static_cast<std::uint8_t>((a * 7 + a / 256) & 0xFF);
}

TEST(Packing, UnpackThenPackLeavesTheImageUnchanged) {
    SystemModel model;
    fillWithPattern(model.systemdaten);
    const SystemImage before = model.systemdaten;
    tabellen_auspacken(model, false);
    ASSERT_FALSE(tabellen_packen(model).has_value());
    EXPECT_TRUE(model.systemdaten == before);
}

TEST(Packing, UnpackPlacesEachRegionInItsTable) {
    SystemModel model;
    fillWithPattern(model.systemdaten);
    const SystemImage& image = model.systemdaten;
    tabellen_auspacken(model, false);
    // Block 0 starts at 34528 and block 1 at 34544, so byte 64 of block 1 is 34544 + 63 = 34607.
    EXPECT_EQ(model.unit_daten(0, 1), image(34528));
    EXPECT_EQ(model.unit_daten(1, 64), image(34607));
    EXPECT_EQ(model.unit_daten(33, 1), image(36608));
    EXPECT_EQ(model.unit_daten(71, 288), image(43791));
    // Macros follow the unit region. Groups start at 47872 with 32 bytes each, so group 50 ends at
    // 47872 + 50 * 32 - 1 = 49471.
    EXPECT_EQ(model.makrodaten(255, 16), image(47871));
    EXPECT_EQ(model.gruppendaten(1, 1), image(47872));
    EXPECT_EQ(model.gruppendaten(50, 32), image(49471));
    EXPECT_EQ(model.gongzeiten(256, 4), image(61695));
    // Measured values begin with column 4 as 512 single bytes (30944..31455), then six bytes per
    // row for columns 1 to 3: row 512, column 3, byte 2 is 31456 + 511 * 6 + 4 + 1 = 34527.
    EXPECT_EQ(model.messwerte(1, 4, 1), image(30944));
    EXPECT_EQ(model.messwerte(512, 4, 1), image(31455));
    EXPECT_EQ(model.messwerte(1, 1, 1), image(31456));
    EXPECT_EQ(model.messwerte(512, 3, 2), image(34527));
    EXPECT_EQ(model.bez_makro(1).at(0).unicode(), image(9344));
}

TEST(Packing, SystemDataUnpackKeepsTheSwitchingTimes) {
    SystemModel model;
    model.gongzeiten(5, 2) = 17;
    fillWithPattern(model.systemdaten);
    // The flag true skips the switching times, so the value set before stays and other rows keep
    // the default 255.
    tabellen_auspacken(model, true);
    EXPECT_EQ(model.gongzeiten(5, 2), 17);
    EXPECT_EQ(model.gongzeiten(1, 1), 255);
}

TEST(Packing, PackTouchesOnlyTheTabledRegions) {
    SystemModel model;
    fillWithPattern(model.systemdaten);
    const SystemImage before = model.systemdaten;
    SystemModel other; // different tables: defaults everywhere
    other.systemdaten = before;
    ASSERT_FALSE(tabellen_packen(other).has_value());
    // Packing leaves these ranges with the pattern: below the labels, up to measured-value column
    // 4, columns 1 to 3 of the measured values, the gap between unit blocks 32 and 33, between
    // groups and switching times, and above the switching times.
    const std::pair<int, int> untouched[] = {{0, 9343},      {24624, 30943},         {31456, 34527},
                                             {36592, 36607}, {60672 - 11200, 60671}, {61696, 65000}};
    for (auto [first, last] : untouched)
        for (int a = first; a <= last; ++a)
            ASSERT_EQ(other.systemdaten(a), before(a)) << "address " << a;
}

TEST(Packing, NotSetUnitCellsBecomeZeroInTableAndImage) {
    SystemModel model;
    // A cell of -1 is written to the image as 0, and the table cell itself is set to 0 too.
    model.systemdaten(34544) = 9;
    model.unit_daten(1, 1) = -1;
    ASSERT_FALSE(tabellen_packen(model).has_value());
    EXPECT_EQ(model.unit_daten(1, 1), 0);
    EXPECT_EQ(model.systemdaten(34544), 0);
}

struct BadCell {
    int row;
    int column;
    int value;
};

TEST(Packing, CellOutsideAByteIsReportedAndNothingChanges) {
    // The two bad cells are one inside the table and the table's last cell; -2 is out of range
    // while -1 is the not-set value.
    for (const BadCell bad : {BadCell{5, 12, 300}, BadCell{71, 288, -2}}) {
        SystemModel model;
        fillWithPattern(model.systemdaten);
        tabellen_auspacken(model, false);
        // This not-set cell comes before the bad one and stays -1, which shows that validation
        // finishes before any cell is written.
        model.unit_daten(2, 3) = -1;
        model.unit_daten(bad.row, bad.column) = static_cast<std::int16_t>(bad.value);
        model.bez_makro(1) = QStringLiteral("geändert");
        const SystemImage before = model.systemdaten;

        const std::optional<PackError> error = tabellen_packen(model);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->table, QStringLiteral("unit_daten"));
        EXPECT_EQ(error->row, bad.row);
        EXPECT_EQ(error->column, bad.column);
        EXPECT_TRUE(error->message().contains(QString::number(bad.value)));
        // On failure neither the changed label nor any table reaches the image.
        EXPECT_TRUE(model.systemdaten == before);
        EXPECT_EQ(model.unit_daten(2, 3), -1);
    }
}

TEST(Packing, PackedImageIsWhatAPackWouldLeaveAndTheModelStaysAsItIs) {
    SystemModel model;
    fillWithPattern(model.systemdaten);
    tabellen_auspacken(model, false);
    model.unit_daten(2, 3) = -1;
    model.makrodaten(7, 2) = 99;
    model.bez_gruppe(4) = QStringLiteral("Halle");
    const SystemImage imageBefore = model.systemdaten;
    const auto unitsBefore = model.unit_daten;

    // packedImage works on a copy: afterwards the model's image and tables, including the -1 cell,
    // are unchanged, and a real pack then yields the same bytes.
    const std::variant<SystemImage, PackError> packed = packedImage(model);
    const SystemImage* copy = std::get_if<SystemImage>(&packed);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(model.systemdaten == imageBefore);
    EXPECT_TRUE(model.unit_daten == unitsBefore);
    ASSERT_FALSE(tabellen_packen(model).has_value());
    EXPECT_TRUE(*copy == model.systemdaten);

    // 300 fails validation, so packedImage returns the error alternative instead of an image.
    model.unit_daten(5, 12) = 300;
    EXPECT_TRUE(std::holds_alternative<PackError>(packedImage(model)));
}

TEST(Packing, ToleranceOutsideAByteIsReported) {
    SystemModel model;
    // Measured-value column 4 must fit in a byte too, and 256 is the first value that does not.
    model.messwerte(17, 4, 1) = 256;
    const std::optional<PackError> error = tabellen_packen(model);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table, QStringLiteral("messwerte"));
    EXPECT_EQ(error->row, 17);
}
} // namespace
