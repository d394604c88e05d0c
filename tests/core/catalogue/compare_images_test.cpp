/*
 * Checks compareImages, which lists each differing field of two system images as a Difference
 * holding its entry, caption and both texts. It also checks recordFields, which lists the fields
 * of one record. The fixture starts changed as a copy of the demo image, so each test sees only
 * the bytes it writes itself.
 */
#include "core/catalogue/catalogue.h"
#include "support/demo_images.h"

#include <gtest/gtest.h>

namespace {
class CompareImages : public ::testing::Test {
protected:
    const SystemImage& original = demoInstallation().systemdaten;
    SystemImage changed = demoInstallation().systemdaten;

    // Unit 3 is the third 64-byte record after 34544, and station 48 is the station record at
    // 36880.
    static constexpr int kUnit3 = 34544 + 64 * 2;
    static constexpr int kStation48 = 36880;
};

// The changes are written out of order but come back sorted by window, then record, then field.
// For example, unit 3's Entprellung lies at 34544 + 128 + 12 = 34684, which is its address text.
// recordChoice gives the record number that opens the field, and none for the zone priority.
TEST_F(CompareImages, DifferencesComeByWindowThenRecordThenFieldWithWhatOpensThem) {
    changed(kUnit3 + 12) = 5;    // AMP unit 3, "Entprellung"
    changed(kUnit3) = 2;         // AMP unit 3, "Typ"
    changed(30464 + 6) = 42;     // zone 7's priority
    changed(8965) = 9;           // "Anlagen ID"
    changed(43792 + 16 * 4) = 8; // macro 5, "1. Aktion"

    const std::vector<Difference> differences = compareImages(original, changed);
    ASSERT_EQ(differences.size(), 5u);
    const auto place = [](const Difference& d) {
        return d.entry->window().objectName + QLatin1Char('|') + d.entry->record() + QLatin1Char('|') +
               d.caption;
    };
    EXPECT_EQ(place(differences[0]), "frm_systemdaten||Anlagen ID");
    EXPECT_EQ(place(differences[1]), "frm_prio_ls|Bereich 7|Priorität");
    EXPECT_EQ(place(differences[2]), "AMP|Unit 3|Typ");
    EXPECT_EQ(place(differences[3]), "AMP|Unit 3|Entprellung");
    EXPECT_EQ(place(differences[4]), "Makros|Makro 5|1. Aktion");

    EXPECT_EQ(differences[2].textB, "Relais Unit");
    EXPECT_EQ(differences[4].textB, "8-Schaltzeiten ein/aus");
    EXPECT_EQ(differences[2].entry->recordChoice(), 3);
    EXPECT_EQ(differences[4].entry->recordChoice(), 5);
    EXPECT_EQ(differences[1].entry->recordChoice(), std::nullopt);
    EXPECT_EQ(differences[3].entry->addressText(), "34684");
}

// Setting station 48's type changes what byte +4 means. The caption therefore joins that byte's
// meaning under each image's type, and the text shows the new value as a plain number.
TEST_F(CompareImages, ABytesMeaningFollowsEachImagesStationType) {
    changed(kStation48) = 12; // "KSXU-NET"
    changed(kStation48 + 4) = static_cast<std::uint8_t>(original(kStation48 + 4) + 1);
    const std::vector<Difference> differences = compareImages(original, changed);
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(differences[1].caption, QStringLiteral("KSX200 Taste 1 / Lautstärke Signal"));
    EXPECT_EQ(differences[1].textB, QString::number(original(kStation48 + 4) + 1));
}

// At 8983, both 3 and 4 read as Sammelruf, so each text adds its stored value. The two password
// bytes differ, yet both sides show only stars.
TEST_F(CompareImages, TextsThatReadAlikeNameTheirStoredValuesButPasswordsNever) {
    SystemImage a("systemdaten");
    SystemImage b("systemdaten");
    a(8983) = 3; // the center input shows kind 3 as an all-call, which is 4
    b(8983) = 4;
    a(30880) = 1;
    b(30880) = 2;
    const std::vector<Difference> differences = compareImages(a, b);
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(differences[0].textA, QStringLiteral("Sammelruf (Wert 3)"));
    EXPECT_EQ(differences[0].textB, QStringLiteral("Sammelruf (Wert 4)"));
    EXPECT_EQ(differences[1].caption, QStringLiteral("Passwort Ebene 2"));
    EXPECT_EQ(differences[1].textA, QStringLiteral("****"));
    EXPECT_EQ(differences[1].textB, QStringLiteral("****"));
}

TEST_F(CompareImages, EqualImagesHaveNoDifferences) {
    EXPECT_TRUE(compareImages(original, changed).empty());
}

// Fields come in the window's order, from Typ to the label, and all belong to the same record.
TEST(RecordFields, ListOneRecordInTheWindowsOrderWithItsLabel) {
    const SystemImage& image = demoInstallation().systemdaten;
    const std::vector<ShownField> fields = recordFields(image, CatalogueWindowId::Ksx, 48);
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.front().caption, QStringLiteral("Typ"));
    EXPECT_EQ(fields.back().caption, QStringLiteral("Bezeichnung"));
    EXPECT_EQ(fields.back().text, shownLabel(demoInstallation().bezeichnungen(LabelKind::Ksx, 1)));
    for (const ShownField& field : fields)
        EXPECT_EQ(field.entry->record(), QStringLiteral("Station 48"));
}
} // namespace
