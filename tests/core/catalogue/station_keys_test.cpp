/*
 * Checks the keys that stationKeys reports for each station of the demo installation. keyLines
 * turns each key into one "name: text | text" line, so a station's whole key list compares as a
 * single string list. The first test walks stations of several types through the KSX and KSXFW
 * windows. The second test changes one byte of a copied image to see how a stored value that the
 * function's list lacks is shown.
 */
#include "core/catalogue/station_keys.h"
#include "support/demo_images.h"

#include <gtest/gtest.h>

namespace {
using Id = CatalogueWindowId;

// Texts of one key are joined with " | ", so a key with a single text, such as "Taste 3:
// Sammelruf" or "Taste 8: keine", shows no separator at all.
QStringList keyLines(const SystemImage& image, Id window, int station) {
    QStringList lines;
    for (const StationKey& key : stationKeys(image, window, station))
        lines << key.name + QStringLiteral(": ") + key.texts.join(QStringLiteral(" | "));
    return lines;
}

TEST(StationKeys, EachTypeShowsItsOwnKeysWithWhatTheyStart) {
    const SystemImage& demo = demoInstallation().systemdaten;
    struct Case {
        const char* what;
        Id window;
        int station;
        QStringList keys;
    };
    // Stations 48 to 51 and 54 are read through the KSX window, 44 and 45 through the KSXFW
    // window; an empty list means the station yields no keys, as for 51 and 54.
    const Case cases[] = {
        {"KSX200: macro labels",
         Id::Ksx,
         48,
         {"Taste 1: Gong", "Taste 2: Alarm", "Taste 3: Räumung", "Taste 4: Pausengong",
          "Taste 5: Relais Foyer", "Taste 6: Alarm aus"}},
        {"KSX10: function and value, no value where the function takes none",
         Id::Ksx,
         49,
         {"Taste 1: Bereich | EG Foyer", "Taste 2: Gruppe | 2. Obergeschoss", "Taste 3: Sammelruf",
          "Taste 4: Funktion | Alarm", "Taste 5: PGS | Erdgeschoss", "Taste 6: Anzeige | Ferienschaltung",
          "Taste 7: Bereich | EG Treppe Nord", "Taste 8: keine", "Taste 9: Gruppe | Treppenhäuser"}},
        {"KSXU-NET: the macros of its inputs",
         Id::Ksx,
         50,
         {"Eingang 1: Alarm", "Eingang 2: Räumung", "Eingang 3: keine", "Eingang 4: keine",
          "Eingang 5: Relais Foyer", "Eingang 6: Alarm aus", "Eingang 7: keine", "Eingang 8: PGS 1.OG"}},
        {"KSXU-KSX has no keys", Id::Ksx, 51, {}},
        {"keine", Id::Ksx, 54, {}},
        {"KSXFW: ALARM and three keys",
         Id::Ksxfw,
         44,
         {"ALARM: Alarm", "Taste 1: Bereich | EG Foyer", "Taste 2: Gruppe | Gruppe 7",
          "Taste 3: Generalruf"}},
        {"FES: the alarm-area key", Id::Ksxfw, 45, {"Alarmierungsbereich: Bereich | EG Besprechung"}},
    };
    // c.what is streamed as the failure message, so a mismatch names the station type whose keys
    // differ.
    for (const Case& c : cases)
        EXPECT_EQ(keyLines(demo, c.window, c.station), c.keys) << c.what;
}

TEST(StationKeys, AStoredValueNoListHasShowsBesideItsFunction) {
    SystemImage image = demoInstallation().systemdaten;
    // The byte written below is 36880 + 288 + 26 + 2 = 37196; the test works on a copy of the demo
    // image, so the shared demo stays untouched.
    const int station49 = 36880 + 288;
    image(station49 + 26 + 2) = 5; // "Sammelruf" stores 0
    // Key 3's stored value 5 is not on its list, so the number is shown beside the function,
    // followed by " ?".
    EXPECT_EQ(keyLines(image, Id::Ksx, 49).at(2), QStringLiteral("Taste 3: Sammelruf | 5 ?"));
}
} // namespace
