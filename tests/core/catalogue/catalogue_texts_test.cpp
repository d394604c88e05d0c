/*
 * Checks how a single catalogue entry reads a field: the window and record it belongs to, its
 * caption, and the text shown for the stored bytes. Each case builds a fresh image, gives it the
 * same four labels and sets only its own bytes. It then looks up the entry covering one address,
 * so a field that refers to a label, or that depends on a neighbouring byte, is read through
 * those.
 */
#include "core/catalogue/catalogue.h"
#include "core/model/cp1252.h"
#include "core/model/labels.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
// Writes the text into the label's slot as cp1252, one byte per character, and fills the rest of
// the slot with zeros. Characters beyond kLabelSlotBytes are dropped.
void putLabel(SystemImage& image, LabelKind kind, int n, const QString& text) {
    for (int i = 1; i <= kLabelSlotBytes; ++i)
        image(labelAddress(kind, n, i)) = i <= text.size() ? cp1252::fromChar(text[i - 1]) : 0;
}

// The bytes a case stores, and the field it reads: where it is and what the window shows there.
struct ShownCase {
    const char* what;
    std::vector<std::pair<int, int>> bytes;
    int address;
    const char* window; // objectName
    const char* record;
    const char* caption;
    const char* text;
};

TEST(CatalogueTexts, FieldsReadAsTheirWindowsShowThem) {
    // Units are 64 bytes apart from 34544, so index 2 is unit 3. Macros are 16 bytes apart from
    // 43792, so index 16 is macro 17. Station 50 lies two 288-byte records after the one at 36880.
    const int unit3 = 34544 + 64 * 2;
    const int macro17 = 43792 + 16 * 16;
    const int station50 = 36880 + 288 * 2;
    // Several fields depend on other bytes. Action 10 makes the byte two further on read as a
    // macro number, so 5 shows macro 5's label. Kind 3 at 9009 makes 9010 a group number, so 2
    // shows group 2's label. A code without a list entry shows its number with a question mark,
    // and secret fields show only stars.
    const ShownCase cases[] = {
        {"macro action", {{macro17, 3}}, macro17, "Makros", "Makro 17", "1. Aktion", "3-Relais ein/aus"},
        {"macro parameter follows the action",
         {{macro17, 10}, {macro17 + 2, 5}},
         macro17 + 2,
         "Makros",
         "Makro 17",
         "3. Makro Nr.",
         "Gong lang"},
        {"relay kind, bit 7 in the top row",
         {{unit3 + 15, 0x80}},
         unit3 + 15,
         "AMP",
         "Unit 3",
         "Relais Typ",
         "1 Öffner, 2 Schließer, 3 Schließer, 4 Schließer, 5 Schließer, 6 Schließer, 7 Schließer, 8 "
         "Schließer"},
        {"label",
         {},
         labelAddress(LabelKind::Bereich, 12, 1),
         "Bez_Bereich",
         "Bereich 12",
         "Bezeichnung",
         "Halle Nord"},
        {"a zone label in a key's list",
         {{station50, 7}, {station50 + 16, 1}, {station50 + 26, 11}},
         station50 + 26,
         "KSX200",
         "Station 50",
         "KSX10 Taste 1 Wert",
         "Halle Nord"},
        {"weekday set",
         {{60672 + 16 + 2, 69}},
         60672 + 16 + 2,
         "Gong_Schaltzeiten",
         "Eintrag 5",
         "Wochentage",
         "Mo, Mi, So"},
        {"code without an entry",
         {{8997, 25}},
         8997,
         "frm_systemdaten",
         "Steuerrelais",
         "Funktion - 1 -",
         "25 ?"},
        {"type code without an entry", {{station50, 2}}, station50, "KSX200", "Station 50", "Typ", "2 ?"},
        {"list without a selection", {{8980, 0}}, 8980, "KSXZ", "", "Priorität", ""},
        {"kind 3 is an all-call at the center input", {{8983, 3}}, 8983, "KSXZ", "", "LS Typ", "Sammelruf"},
        {"kind 3 is a group at the a/b port, with the group list",
         {{9009, 3}, {9010, 2}},
         9010,
         "ABPORT",
         "Duchsage (Taste 0)",
         "LS Wert",
         "Foyer"},
        {"a FES names column 10 by its signal",
         {{36752, 11}, {36752 + 9, 3}},
         36752 + 9,
         "KSXFW",
         "Station 44",
         "Nr. Rämungssignal",
         "Räumung"},
        {"password", {{30888, 4}}, 30890, "frm_passwort", "", "Passwort Ebene 4", "******"},
        {"the a/b port's access code", {{8989, 7}}, 8989, "ABPORT", "Code", "Code", "***"},
        {"area no window shows",
         {{8710, 7}},
         8704,
         "",
         "",
         "Adressen 8704-8719",
         "0 0 0 0 0 0 7 0 0 0 0 0 0 0 0 0"},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.what);
        SystemImage image("systemdaten");
        putLabel(image, LabelKind::Bereich, 12, "Halle Nord");
        putLabel(image, LabelKind::Makro, 5, "Gong lang");
        putLabel(image, LabelKind::Gruppe, 2, "Foyer");
        putLabel(image, LabelKind::Mp3, 3, "Räumung");
        for (const auto& [address, value] : c.bytes)
            image(address) = static_cast<std::uint8_t>(value);

        // The entry is found by address alone. The image is used only for the caption and the
        // text, which may depend on bytes outside the entry.
        const CatalogueEntry& entry = catalogueEntryAt(c.address);
        EXPECT_EQ(entry.window().objectName, QString::fromUtf8(c.window));
        EXPECT_EQ(entry.record(), QString::fromUtf8(c.record));
        EXPECT_EQ(entry.caption(image), QString::fromUtf8(c.caption));
        EXPECT_EQ(entry.text(image), QString::fromUtf8(c.text));
    }
}
} // namespace
