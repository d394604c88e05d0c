/*
 * Tests the 16-byte label slots of the system image. It checks where each label kind's slots lie
 * and what their default texts are. It checks packing labels into the image as code page 1252
 * bytes, unpacking them back, and the per-character check of that code page. Each test builds a
 * fresh SystemModel, so every label starts at its default.
 */
#include "core/model/cp1252.h"
#include "core/model/system_model.h"

#include <gtest/gtest.h>

namespace {
struct SlotCase {
    LabelKind kind;
    int label;
    int firstByte;
    const char* defaultText;
};

TEST(Labels, DefaultsAndSlotAddresses) {
    // Slots lie 16 bytes apart. Makro 256 starts at 9344 + 255 * 16 = 13424, and Bereich 1 follows
    // 16 bytes later at 13440.
    const SlotCase cases[] = {
        {LabelKind::Makro, 1, 9344, "Makro 1"},
        {LabelKind::Makro, 256, 13424, "Makro 256"},
        {LabelKind::Bereich, 1, 13440, "Bereich 1"},
        {LabelKind::Eingang, 256, 21616, "Eingang 256"},
        {LabelKind::Gruppe, 50, 22416, "Gruppe 50"},
        {LabelKind::Ksx, 24, 22800, "KSX Nr. 24"},
        {LabelKind::Ksxfw, 4, 22864, "KSXFW Nr. 4"},
        {LabelKind::Mp3, 99, 24448, "MP3 Datei 99"},
        {LabelKind::Userfunktion, 10, 24608, "Funktion 10"},
    };
    const SystemModel model;
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.defaultText);
        EXPECT_EQ(labelAddress(c.kind, c.label, 1), c.firstByte);
        EXPECT_EQ(model.bezeichnungen(c.kind, c.label), QString::fromUtf8(c.defaultText));
    }
    // Numbers outside a kind's range give an empty text rather than a default: MP3 labels stop at
    // 99 and numbering starts at 1.
    EXPECT_TRUE(model.bezeichnungen(LabelKind::Mp3, 100).isEmpty());
    EXPECT_TRUE(model.bezeichnungen(LabelKind::Makro, 0).isEmpty());
}

TEST(Labels, PackWritesZeroPaddedSlotsAndUnpackKeepsAllSixteenCharacters) {
    SystemModel model;
    // The byte right after the last slot (24624) and the byte right before the first (9343) mark
    // the edges of the label area; packing must leave both alone.
    model.systemdaten(24624) = 77;
    model.systemdaten(9343) = 88;
    model.bezeichnungen_packen();
    EXPECT_EQ(model.systemdaten(9344), 'M');
    EXPECT_EQ(model.systemdaten(9350), '1');
    // "Makro 1" fills 9344..9350 with seven characters, so 9351 onward is zero padding.
    EXPECT_EQ(model.systemdaten(9351), 0);
    EXPECT_EQ(model.systemdaten(24623), 0);  // padding of "Funktion 10"
    EXPECT_EQ(model.systemdaten(24624), 77); // outside every slot
    EXPECT_EQ(model.systemdaten(9343), 88);

    model.bezeichnungen_auspacken();
    const QString macro1 = model.bez_makro(1);
    // Unpacking keeps the padding, so the text has all 16 characters and the last nine of them are
    // NUL.
    ASSERT_EQ(macro1.size(), 16);
    EXPECT_EQ(macro1.left(7), QStringLiteral("Makro 1"));
    EXPECT_EQ(macro1.mid(7), QString(9, QChar(0)));
}

TEST(Labels, LongLabelIsCutAndUnknownCharacterBecomesReplacement) {
    SystemModel model;
    model.bez_bereich(3) = QStringLiteral("Treppenhaus Nord-Ost");
    model.bez_bereich(4) = QStringLiteral("Halle \u4E2D");
    model.bezeichnungen_packen();
    // Character 16 of the 20-character name is 'd', the end of "Treppenhaus Nord"; the rest is cut
    // rather than spilled into slot 4.
    EXPECT_EQ(model.systemdaten(labelAddress(LabelKind::Bereich, 3, 16)), 'd'); // "Treppenhaus Nord"
    EXPECT_EQ(model.systemdaten(labelAddress(LabelKind::Bereich, 4, 1)),
              'H'); // next slot untouched by the cut
    // Character 7 has no byte in the code page and is written as '?'.
    EXPECT_EQ(model.systemdaten(labelAddress(LabelKind::Bereich, 4, 7)), '?');
}

TEST(Labels, EveryByteValueSurvivesImageToLabelToImage) {
    SystemModel model;
    // Bytes 0..255 fill macros 1 to 16, so macro 9 starts with byte 128 (0x80) and macro 13 holds
    // byte 196 (0xC4) at position 4.
    for (int i = 0; i < 256; ++i)
        model.systemdaten(9344 + i) = static_cast<std::uint8_t>(i); // macros 1..16
    model.bezeichnungen_auspacken();
    EXPECT_EQ(model.bez_makro(9).at(0), QChar(0x20AC)); // byte 0x80 is the euro sign
    EXPECT_EQ(model.bez_makro(13).at(4), QChar(0xC4));  // byte 0xC4 is "Ä"
    // The image is cleared first, so the final check proves that packing rewrote every byte from
    // the labels.
    for (int i = 0; i < 256; ++i)
        model.systemdaten(9344 + i) = 0;
    model.bezeichnungen_packen();
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(model.systemdaten(9344 + i), i);
}

TEST(Cp1252, UmlautsAndSignsMapToTheirSingleBytes) {
    EXPECT_EQ(cp1252::fromChar(QChar(0xFC)), 0xFC);   // ü
    EXPECT_EQ(cp1252::fromChar(QChar(0x20AC)), 0x80); // €
    EXPECT_EQ(cp1252::fromChar(QChar(0x2013)), 0x96); // –
    // A byte the code page leaves undefined maps to the character of the same value, which is what
    // lets all 256 bytes survive the round trip above.
    EXPECT_EQ(cp1252::toChar(0x9D), QChar(0x9D));     // undefined in the code page
}

// What a text box of the image refuses: every character without a byte of its own.
TEST(Cp1252, HoldsExactlyTheCharactersWithAByteOfTheirOwn) {
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_TRUE(cp1252::holds(cp1252::toChar(static_cast<std::uint8_t>(byte)))) << byte;
    // Omega, a Cyrillic letter, the minus sign, half of an emoji, the replacement character.
    for (char16_t code : {0x03A9, 0x0416, 0x2212, 0xD83D, 0xFFFD})
        EXPECT_FALSE(cp1252::holds(QChar(code))) << int(code);
}

TEST(Labels, ResettingOneArrayLeavesTheOthers) {
    SystemModel model;
    model.bez_bereich(7) = QStringLiteral("Foyer");
    model.bez_makro(7) = QStringLiteral("Alarm");
    // Resetting to defaults works per kind: only the Bereich array returns to "Bereich 7".
    model.bezeichnungen_vorbelegen(LabelKind::Bereich);
    EXPECT_EQ(model.bez_bereich(7), QStringLiteral("Bereich 7"));
    EXPECT_EQ(model.bez_makro(7), QStringLiteral("Alarm"));
}
} // namespace
