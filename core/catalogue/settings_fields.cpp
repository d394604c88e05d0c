/*
 * Adds the single-setting windows to the catalogue: system data, center input, a/b port, passwords
 * and installation data. Each record has base 1 and number 0, so a row's column is its absolute
 * image address. One window may get several records, each under a different frame name. Each row's
 * CodeRule decides whether a list stores its position, position + 1 or the shown number itself.
 * Password rows are marked secret.
 */
#include "core/catalogue/catalogue_builder.h"
#include "core/catalogue/field_rows.h"
#include "core/catalogue/shown_texts.h"
#include "core/catalogue/unit_lists.h"

// The windows of single settings read their fields straight from the image: a record at base 1, so
// that a field's column is its address.
namespace {
using namespace field_rows;
using Id = CatalogueWindowId;
// With base 1, FieldView::at(j) reads image(1 + j - 1) = image(j). For example, column 8965 reads
// address 8965.
constexpr int kByAddress = 1;
// The number of a/b port keys (stored at 9014..9022) and of control relays.
constexpr int kKeys = 9;
constexpr int kRelays = 8;

RecordPlace settings(Id window, const QString& frame = QString()) {
    return {window, frame, 0, false, kByAddress};
}

// A code that grants access (a password, the a/b port's code): its digits are never shown, only
// that it differs, so no listing or report gives it away.
FieldRow password(int first, int length, const QString& caption) {
    // The text depends only on the length and never on the stored digits.
    FieldRow row = shownAs(first, length, caption,
                           [length](const FieldView&) { return shown_texts::hiddenDigits(length); });
    // Marks the row, beyond hiding its text, as one that holds a secret.
    row.secret = true;
    return row;
}

Entries macros(const QString& none) {
    // Code 0 is the none entry, and codes 1..255 are the macro labels.
    return noneThenLabels(none, LabelKind::Makro, 1, 255);
}

Entries mp3Files(const QString& none) {
    return noneThenLabels(none, LabelKind::Mp3, 1, 99);
}

// `LS_Typ` and `LS_Wert` of an announcement target at kind, kind + 1. A stored 3 is shown as the kind
// codeThreeShownAs; the value list follows the kind shown: the zones, the groups, or "keine".
RecordLayout announcementTarget(int kind, const QString& noKind, int codeThreeShownAs) {
    // Both rows read the kind byte of the same record, so the value list follows the kind as
    // shown, not the kind as stored.
    const auto shownKind = [kind, codeThreeShownAs](const FieldView& v) {
        return v.at(kind) == 3 ? codeThreeShownAs : v.at(kind);
    };
    // Kind texts are matched to stored codes through the list announcementKindCodes, not by
    // position.
    const CodeRule kinds = CodeRule::codes(unit_lists::announcementKindCodes());
    const QStringList kindTexts = unit_lists::announcementKinds(noKind);
    return {
        shownAs(kind, 1, "LS Typ",
                [=](const FieldView& v) { return shownCode(kindTexts, kinds, shownKind(v)); }),
        shownAs(kind + 1, 1, "LS Wert",
                [=](const FieldView& v) {
                    // For the center input, a stored 3 shows as kind 4 and gets the single list
                    // noAnnouncementValue. For the a/b port, it shows as kind 2 and gets the group
                    // labels.
                    const int shown = shownKind(v);
                    // The value byte holds at most 255: zone 256 is not offered.
                    const EntryList values =
                        shown == 1   ? EntryList::labels(v.image, LabelKind::Bereich, 1, 255)
                        : shown == 2 ? EntryList::labels(v.image, LabelKind::Gruppe, 1, 50)
                                     : EntryList(unit_lists::noAnnouncementValue());
                    // Code = position + 1, so a stored 1 shows the label of zone 1 or group 1.
                    return shownCode(values, CodeRule::positionPlusOne(), v.value());
                }),
    };
}

void addSystemData(CatalogueBuilder& b) {
    const CodeRule position = CodeRule::position();
    const QString& none = unit_lists::noSystemMacro();
    const QStringList& inputs = unit_lists::fireAlarmInputs();
    const QStringList& userKeys = unit_lists::userFunctionKeys();
    const QStringList& measurement = unit_lists::measurementSettings();
    // The installation id is a single byte at 8965; the software version is read from 8967.
    b.add(settings(Id::Systemdaten), RecordLayout{
                                         list(8965, "Anlagen ID", numbers(0, 9), position),
                                         softwareVersion(8967),
                                     });
    b.add(settings(Id::Systemdaten, "BMZ Schnittstelle"),
          RecordLayout{
              list(8976, inputs[0], macros(none), position),
              list(8977, inputs[1], macros(none), position),
              // Hidden, and written back as read.
              list(8978, inputs[0] + " Entprell Zeit", numbers(0, 255), position),
              list(8979, inputs[1] + " Entprell Zeit", numbers(0, 255), position),
          });
    b.add(settings(Id::Systemdaten, "User-Funktionen"), RecordLayout{
                                                            list(8973, userKeys[0], macros(none), position),
                                                            list(8974, userKeys[1], macros(none), position),
                                                            list(8975, userKeys[2], macros(none), position),
                                                        });
    b.add(settings(Id::Systemdaten, "Impedanzmessung"),
          RecordLayout{
              list(8993, measurement[0], fixed(unit_lists::measurementCycles()), CodeRule::positionPlusOne()),
              list(8994, measurement[1], numbers(0, 23), position),
          });
    b.add(settings(Id::Systemdaten, "Zusatz Funktionen"),
          RecordLayout{
              checkBoxes(8987, "Zusatz Funktionen", unit_lists::options()),
              flag(8995, "Schaltzeiten sperren"),
          });
    b.add(settings(Id::Systemdaten, "Abschaltung"),
          RecordLayout{
              checkBoxes(9005, "Abschaltung", unit_lists::switchedOffGroups()),
              list(9007, "Verstärker", numbers(0, 64), position),
          });
    // Byte 8996 holds one bit per relay: bit k - 1 picks relay k's kind, entry 0 or 1 of
    // relayKinds.
    RecordLayout relays{shownAs(8996, 1, "Art", [](const FieldView& v) {
        return shown_texts::numberedStates(
            kRelays, [&](int k) { return unit_lists::relayKinds()[(v.value() >> (k - 1)) & 1]; });
    })};
    // The functions of relays 1..8 lie at 8997..9004, one byte each.
    for (int k = 1; k <= kRelays; ++k)
        relays.push_back(list(8996 + k, QStringLiteral("Funktion - %1 -").arg(k),
                              fixed(unit_lists::relayFunctions()), position));
    // The clocking flags of relays 1..8 are the bits of 8991.
    relays.push_back(checkBoxes(8991, "getaktet", {"1", "2", "3", "4", "5", "6", "7", "8"}));
    b.add(settings(Id::Systemdaten, "Steuerrelais"), relays);
    // The pilot-tone level is stored as the number shown, 55..72, not as its position in the list.
    b.add(settings(Id::Systemdaten),
          RecordLayout{
              list(30900, "Pilottonpegel", numbers(55, 72), CodeRule::numberShown()),
              list(8966, "NF Verzögerung", numbers(0, 255), position),
          });
}

void addCenterInput(CatalogueBuilder& b) {
    // The priority list 1..99 is stored as position + 1, so the stored byte equals the priority
    // shown.
    const CodeRule position = CodeRule::position();
    RecordLayout rows{
        list(8980, "Priorität", numbers(1, 99), CodeRule::positionPlusOne()),
        flag(8981, "Pegelerkennung"),
        list(8982, "Auswahl Vorsignal", mp3Files(unit_lists::noneInCenterInput()), position),
    };
    // A stored 3 is an all-call.
    for (FieldRow& row : announcementTarget(8983, unit_lists::noneInCenterInput(), 4))
        rows.push_back(std::move(row));
    // The list beside "Lautstärke Mikro" writes 8985, the one beside "Lautstärke Vorsignal" 8986.
    rows.push_back(list(8985, "Lautstärke Mikro", numbers(0, 72), position));
    rows.push_back(list(8986, "Lautstärke Vorsignal", numbers(0, 72), position));
    b.add(settings(Id::CenterEingang), rows);
}

void addAbPort(CatalogueBuilder& b) {
    const CodeRule position = CodeRule::position();
    const QString& none = unit_lists::noneAtAbPort();
    RecordLayout announcement{list(9008, "Priorität", numbers(1, 99), CodeRule::positionPlusOne())};
    // A stored 3 is a group.
    for (FieldRow& row : announcementTarget(9009, none, 2))
        announcement.push_back(std::move(row));
    // The pre-signal list takes the a/b port's none entry first, then the 99 MP3 labels.
    announcement.push_back(list(9011, "Auswahl Vorsignal (MP3)", mp3Files(none), position));
    announcement.push_back(list(9012, "Lautstärke Vorsignal", numbers(0, 72), position));
    announcement.push_back(list(9013, "Lautstärke Durchsage", numbers(0, 72), position));
    b.add(settings(Id::AbPort, "Duchsage (Taste 0)"), announcement);

    // The three-digit code at 8988..8990 is a secret row; it is shown only as hidden digits.
    b.add(settings(Id::AbPort, "Code"), RecordLayout{password(8988, 3, "Code")});

    RecordLayout keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back(list(9014 + i, QStringLiteral("Taste %1").arg(i + 1), macros(none), position));
    b.add(settings(Id::AbPort, "Zuordung  Makros Telefontasten"), keys);
}

void addPasswords(CatalogueBuilder& b) {
    // Unlike password, digits shows the stored digits themselves, so the two parts of the
    // installation id stay readable.
    const auto digits = [](int first, int length, const QString& caption) {
        return shownAs(first, length, caption, [first, length](const FieldView& v) {
            return shown_texts::digits(v.image, first, length);
        });
    };
    // The passwords for levels 2, 3 and 4 occupy 30880..30883, 30884..30887 and 30888..30893.
    b.add(settings(Id::Passwoerter), RecordLayout{
                                         password(30880, 4, "Passwort Ebene 2"),
                                         password(30884, 4, "Passwort Ebene 3"),
                                         password(30888, 6, "Passwort Ebene 4"),
                                         digits(30906, 2, "Anlagen ID (erster Teil)"),
                                         digits(30908, 6, "Anlagen ID (zweiter Teil)"),
                                     });
}

void addInstallationData(CatalogueBuilder& b) {
    constexpr int kFirst = 9216;
    constexpr int kLength = 16;
    // The sixth line has no caption.
    const QStringList captions = {"Datum", "Anlage/Projekt", "Objekt", "Betreiber", "Errichter", "Zeile 6"};
    RecordLayout rows;
    for (int k = 0; k < captions.size(); ++k) {
        const int first = kFirst + kLength * k;
        rows.push_back(shownAs(first, kLength, captions[k], [first](const FieldView& v) {
            return shown_texts::characters(v.image, first, kLength);
        }));
    }
    b.add(settings(Id::Anlagendaten), rows);
}
} // namespace

void addSettingsFields(CatalogueBuilder& b) {
    // Each window adds its own records in turn.
    addSystemData(b);
    addCenterInput(b);
    addAbPort(b);
    addPasswords(b);
    addInstallationData(b);
}
