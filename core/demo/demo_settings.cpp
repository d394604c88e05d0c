/*
 * Fills the demo model's system image with central-unit settings at fixed addresses and gives
 * names to zones, macros, groups, inputs, sound entries, user functions and stations. Three local
 * helpers write bytes into model.systemdaten: put stores a list of numbers at consecutive
 * addresses, putText stores a 16-byte text field, and putDigits stores one digit value per byte.
 * name writes label texts into model.bezeichnungen, cut to 16 characters. centralSettings and
 * labels write separate cells, so they may run in either order.
 */
#include "core/demo/demo_parts.h"
#include "core/model/cp1252.h"
#include "core/model/system_model.h"

#include <QStringList>

// Settings of the central unit itself, which editors keep directly in the image, and the labels.
namespace demo::parts {
namespace {
// The address advances by one per value, so a list of n numbers fills address..address+n-1. The
// cast keeps only the low 8 bits of each value.
void put(SystemModel& model, int address, std::initializer_list<int> values) {
    for (int value : values)
        model.systemdaten(address++) = static_cast<std::uint8_t>(value);
}

// Always writes exactly 16 bytes and converts each character with cp1252::fromChar. Characters
// past the 16th are dropped, and a shorter text is padded with 0 bytes: "Demo-Anlage" has 11
// characters, so its last five bytes become 0.
void putText(SystemModel& model, int address, const QString& text) {
    for (int i = 0; i < 16; ++i)
        model.systemdaten(address + i) = i < text.size() ? cp1252::fromChar(text.at(i)) : 0;
}

// Stores each digit's value, not its character code: "2222" puts four bytes of value 2 at
// 30880..30883. No check is made for non-digits, and one byte is written per character, so each
// call's start address must leave room for the previous string.
void putDigits(SystemModel& model, int address, const char* digits) {
    for (const char* digit = digits; *digit; ++digit)
        model.systemdaten(address++) = static_cast<std::uint8_t>(*digit - '0');
}

// Text i of the list names entry first + i, so with first 1 the list order is the numbering: the
// tenth macro text names macro 10.
void name(SystemModel& model, LabelKind kind, int first, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i)
        model.bezeichnungen(kind, first + i) = texts.at(i).left(16);
}
} // namespace

void centralSettings(SystemModel& model) {
    put(model, 8965, {1, 0, 7});             // installation id, audio delay, software revision
    put(model, 8973, {6, 9, 0, 2, 3, 5, 5}); // user keys F2..F4, fire panel inputs and their debounce
    // Center input: priority, level detection, chime, target group 1, microphone and chime volume.
    put(model, 8980, {60, 1, 1, 2, 1, 56, 48});
    put(model, 8987, {0x03, 4, 7, 1});          // options; a/b port code 4 7 1
    put(model, 8991, {0x10, 0, 1, 3, 0, 0x04}); // pulsed relays, -, cycle 24 h at 3 o'clock, relay kinds
    put(model, 8997, {1, 3, 2, 0, 7, 0, 0, 6}); // control relay functions
    put(model, 9005, {0, 0, 0});                // nothing switched off
    // a/b port: priority 70 to zone 3 with chime 1, volumes, macros of telephone keys 1..9.
    put(model, 9008, {70, 1, 3, 1, 50, 60, 1, 4, 5, 0, 0, 0, 0, 0, 6});
    // The six texts go to back-to-back 16-byte blocks from 9216, so text 5 fills 9296..9311.
    const QStringList installation = {QStringLiteral("06.01.2025"),      QStringLiteral("P-2025-017"),
                                      QStringLiteral("Rathaus Nordst."), QStringLiteral("Stadt Nordstadt"),
                                      QStringLiteral("Elektro Weber"),   QStringLiteral("Demo-Anlage")};
    for (int k = 0; k < installation.size(); ++k)
        putText(model, 9216 + 16 * k, installation.at(k));
    // Input n lands at 30207 + n, so inputs 1..10 use 30208..30217. Inputs 1..6 get their own
    // number, and 7..10 get 0.
    for (int input = 1; input <= 10; ++input) // input assignment: inputs 1..10 start macros
        model.systemdaten(30207 + input) = static_cast<std::uint8_t>(input <= 6 ? input : 0);
    // Zone z is stored at 30463 + z. Zones with z % 16 == 1 (1, 17, 33, ...) get 0, and the others
    // get 10 + z % 40: zone 2 gets 12, zone 39 gets 49 and zone 40 gets 10.
    for (int zone = 1; zone <= kZones; ++zone) // zone priorities
        model.systemdaten(30463 + zone) = static_cast<std::uint8_t>(zone % 16 == 1 ? 0 : 10 + zone % 40);
    // Each digit string starts where the previous one ended: 30884 = 30880 + 4 and 30888 = 30884 +
    // 4.
    putDigits(model, 30880, "2222");
    putDigits(model, 30884, "3333");
    putDigits(model, 30888, "444444");
    model.systemdaten(30900) = 68; // pilot-tone level
    putDigits(model, 30906, "01");
    putDigits(model, 30908, "234567");
}

// Zone z takes section (z - 1) / 16 and room (z - 1) % 16, so each block of 16 zones shares a
// floor prefix. Zone 20 becomes "1.OG Flur Ost". "Halle Besprechung" has 17 characters and is cut
// to "Halle Besprechun".
void labels(SystemModel& model) {
    const QStringList sections = {QStringLiteral("EG"), QStringLiteral("1.OG"),  QStringLiteral("2.OG"),
                                  QStringLiteral("TG"), QStringLiteral("Halle"), QStringLiteral("Außen")};
    const QStringList rooms = {
        QStringLiteral("Foyer"),    QStringLiteral("Empfang"),     QStringLiteral("Flur West"),
        QStringLiteral("Flur Ost"), QStringLiteral("Treppe Nord"), QStringLiteral("Treppe Süd"),
        QStringLiteral("Büro 1"),   QStringLiteral("Büro 2"),      QStringLiteral("Büro 3"),
        QStringLiteral("Küche"),    QStringLiteral("WC"),          QStringLiteral("Besprechung"),
        QStringLiteral("Archiv"),   QStringLiteral("Technik"),     QStringLiteral("Lager"),
        QStringLiteral("Aufzug")};
    for (int zone = 1; zone <= kZones; ++zone)
        model.bez_bereich(zone) =
            (sections.at((zone - 1) / 16) + QLatin1Char(' ') + rooms.at((zone - 1) % 16)).left(16);

    name(model, LabelKind::Makro, 1,
         {QStringLiteral("Gong"), QStringLiteral("Alarm"), QStringLiteral("Räumung"),
          QStringLiteral("Pausengong"), QStringLiteral("Relais Foyer"), QStringLiteral("Alarm aus"),
          QStringLiteral("PGS 1.OG"), QStringLiteral("Leise Zone 1"), QStringLiteral("Schaltzeiten aus"),
          QStringLiteral("Anzeige Wartung")});
    name(model, LabelKind::Gruppe, 1,
         {QStringLiteral("Erdgeschoss"), QStringLiteral("1. Obergeschoss"), QStringLiteral("2. Obergeschoss"),
          QStringLiteral("Treppenhäuser"), QStringLiteral("Außenbereich"), QStringLiteral("Alle Bereiche")});
    name(model, LabelKind::Eingang, 1,
         {QStringLiteral("Taster Gong"), QStringLiteral("BMZ Alarm"), QStringLiteral("BMZ Räumung"),
          QStringLiteral("Schlüsselschalt."), QStringLiteral("Taster Foyer"),
          QStringLiteral("Alarm quittieren")});
    name(model, LabelKind::Mp3, 1,
         {QStringLiteral("Gong 3-Klang"), QStringLiteral("Alarmton DIN"), QStringLiteral("Räumung deutsch"),
          QStringLiteral("Pausengong"), QStringLiteral("Räumung englisch"), QStringLiteral("Probealarm"),
          QStringLiteral("Entwarnung"), QStringLiteral("Hintergrundmusik")});
    name(model, LabelKind::Userfunktion, 1,
         {QStringLiteral("Ferien"), QStringLiteral("Wartung"), QStringLiteral("Probealarm")});
    name(model, LabelKind::Ksx, 1,
         {QStringLiteral("Pforte"), QStringLiteral("Empfang"), QStringLiteral("Netzkoppler"),
          QStringLiteral("KSX-Koppler"), QStringLiteral("Sekretariat"), QStringLiteral("Hausmeister")});
    name(model, LabelKind::Ksxfw, 1, {QStringLiteral("FW Haupteingang"), QStringLiteral("FES Anbau")});
}
} // namespace demo::parts
