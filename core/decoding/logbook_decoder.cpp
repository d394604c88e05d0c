/*
 * Decodes the 16 raw bytes of each logbook entry into the text cells of the logbook grid. Coded
 * bytes are looked up in constant tables indexed by their value, falling back to a fixed text when
 * a value has no name. Counters show as numbers, some left empty for 0. presentEntries walks every
 * entry, skips those whose event byte is 0, and puts the headings first.
 */
#include "core/decoding/logbook_decoder.h"

#include "core/model/image_layout.h"

#include <array>

namespace logbook_decoder {
namespace {
// Bytes of an entry, 1-based as the central unit numbers them.
enum Byte {
    // The enumerators start at 1 so they can serve directly as the second index of entries(e, k).
    kEvent = 1,
    kUnitId,
    kUnitType,
    kPriority,
    kSignal,
    kDetail,
    kMacro,
    kSide,
    kLocationKind,
    kLocationNumber,
    kState,
    kMinute,
    kHour,
    kDay,
    kMonth,
    kYear,
};

// Index = event byte, so 14 gives "Login". Index 0 stays empty since an event of 0 marks an absent
// entry.
constexpr const char* kEvents[] = {
    "",
    "keine Antwort",
    "Signal ein/aus",
    "Leitungs Fehler",
    "Impedanzabweichung",
    "EV - Störung",
    "Havarieumschaltung",
    "NF Störung",
    "Störung Stromversorgung",
    "Eingangsstörung Amp Unit's",
    "Sendefehler",
    "Störung MP3 Modul",
    "Systemfehler",
    "Störung Notfallmirofon",
    "Login",
    "Logout",
    "Empfange neue Systemdaten",
    "Abschaltung ein/aus",
    "Reset",
    "Störung FES",
    "Störung KSX Tavelo",
};

// Unit types without a name (8, 9, 10, 13..255) are null.
constexpr const char* kUnitTypes[] = {
    "Control Unit", "AmpUnit", "RelUnit", "PowerUnit", "KSX FW", "KSX 1",      "KSX 200",
    "KSX 10",       nullptr,   nullptr,   nullptr,     "FES",    "KSX Tavelo",
};

// Detail 0 is an empty name, so it gives an empty cell rather than the fallback text.
constexpr const char* kDetails[] = {
    "", "kurz", "offen", "Erdschluss", "Sicherung", "Akkubetrieb", "Ladeteil", "Akku", "RI",
};

constexpr const char* kLocationKinds[] = {
    "",
    "Linie",
    "Gruppe",
    "Sammelruf",
    "EV",
    "Kanal",
    "MP3",
    "KSX FW",
    "Ausgang",
    "Ladeteil",
    "Akku",
    "Eingangsnummer",
    "SD-Card",
    "Sendefehler",
    "Speicher",
    "Mikrofonkapsel",
    "Software",
    "Audio",
    "BMZ E 1/2",
    "Störungsausgang",
    "Steuereingänge",
    "LS Linien A",
    "LS Linien B",
    "Steuerrelais",
    "Linienrelais",
    "Verstärker",
    "Notstrom",
    "KSX-Bus 1",
    "KSX Bus 2",
    "FES Bedienteil",
    "Seriell NET",
    "Eingangsfehler",
    "Zugangsebene",
};

// This must match the index of "Linie" in kLocationKinds, because only line locations get an A/B
// side.
constexpr int kLocationLine = 1;

// The text of value in a table indexed by value; nullptr when the table has none for it.
template <std::size_t N> const char* lookUp(const char* const (&table)[N], int value) {
    // Negative values and values past the table's end both yield nullptr, the same as an unnamed
    // gap.
    return value >= 0 && value < static_cast<int>(N) ? table[value] : nullptr;
}

QString tableText(const char* text, const QString& otherwise) {
    // Only nullptr triggers the fallback, so the empty entries at index 0 produce an empty cell.
    return text ? QString::fromUtf8(text) : otherwise;
}

QString number(int value) {
    return QString::number(value);
}

QString numberOrEmpty(int value) {
    // Counters of 0 are left blank instead of printed as "0".
    return value == 0 ? QString() : number(value);
}

QString unitId(int value) {
    // Unit id 0 stands for the central unit and is labelled " (CU) " rather than numbered.
    return value == 0 ? QStringLiteral(" (CU) ") : number(value);
}

QString side(int side, int locationKind) {
    if (locationKind != kLocationLine)
        return {};
    // Side 0 is A, 1 is B, and any other value gives "-". For non-line locations the cell stays
    // empty whatever the byte holds.
    switch (side) {
    case 0:
        return QStringLiteral("A");
    case 1:
        return QStringLiteral("B");
    default:
        return QStringLiteral("-");
    }
}

QString state(int value) {
    // Any state other than 0 or 1 gives an empty cell.
    switch (value) {
    case 1:
        return QStringLiteral("Ein");
    case 0:
        return QStringLiteral("Aus");
    default:
        return {};
    }
}

QString date(int day, int month, int year) {
    // The date is not padded and the year is printed as stored: day 6, month 1, year 25 gives
    // "6.1.25".
    return QStringLiteral("%1.%2.%3").arg(day).arg(month).arg(year);
}

QString time(int hour, int minute) {
    // Stored numbers that form no time are shown as they are rather than padded to look like one.
    if (hour > 23 || minute > 59)
        return QStringLiteral("%1:%2").arg(hour).arg(minute);
    // For example, hour 8 and minute 5 give "08:05", while hour 24 and minute 5 stay "24:5".
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}
} // namespace

const QStringList& headings() {
    // There are 17 headings in Column order, one per grid column (kGridColumns).
    static const QStringList texts = {
        QStringLiteral("Logbuch"), QStringLiteral("Datum"),  QStringLiteral("Zeit"),
        QStringLiteral("Meldung"), QStringLiteral("Status"), QStringLiteral("von ID"),
        QStringLiteral("Typ"),     QStringLiteral("    "),   QStringLiteral("Nr."),
        QStringLiteral("Index"),   QStringLiteral(" "),      QStringLiteral("Signal"),
        QStringLiteral("Prio. "),  QStringLiteral("Makro"),  QStringLiteral(" "),
        QStringLiteral(" "),       QStringLiteral(" "),
    };
    return texts;
}

bool isPresent(const Entries& entries, int e) {
    return entries(e, kEvent) != 0;
}

QStringList decode(const Entries& entries, int e) {
    // Every byte read goes through entry e, indexed by the 1-based Byte values.
    auto byte = [&](Byte k) -> int { return entries(e, k); };
    QStringList cells(kDecodedColumns);
    cells[kEntryColumn] = number(e);
    cells[kEventColumn] =
        tableText(lookUp(kEvents, byte(kEvent)), QStringLiteral("1-") + number(byte(kEvent)));
    cells[kStateColumn] = state(byte(kState));
    cells[kUnitIdColumn] = unitId(byte(kUnitId));
    cells[kUnitTypeColumn] =
        tableText(lookUp(kUnitTypes, byte(kUnitType)), number(byte(kUnitType)) + QStringLiteral(" -???"));
    cells[kLocationKindColumn] = tableText(lookUp(kLocationKinds, byte(kLocationKind)), QStringLiteral("-"));
    cells[kLocationNumberColumn] = numberOrEmpty(byte(kLocationNumber));
    cells[kSideColumn] = side(byte(kSide), byte(kLocationKind));
    cells[kDetailColumn] = tableText(lookUp(kDetails, byte(kDetail)), QStringLiteral("?6?6"));
    cells[kSignalColumn] = numberOrEmpty(byte(kSignal));
    cells[kPriorityColumn] = numberOrEmpty(byte(kPriority));
    cells[kMacroColumn] = numberOrEmpty(byte(kMacro));
    cells[kDateColumn] = date(byte(kDay), byte(kMonth), byte(kYear));
    cells[kTimeColumn] = time(byte(kHour), byte(kMinute));
    return cells;
}

QList<QStringList> presentEntries(const Entries& entries) {
    // Only the first kDecodedColumns headings are taken, so the heading row matches the width of
    // each decoded row.
    QList<QStringList> rows{headings().mid(0, kDecodedColumns)};
    for (int e = 1; e <= layout::kLogbookEntries; ++e)
        if (isPresent(entries, e))
            rows << decode(entries, e);
    return rows;
}
} // namespace logbook_decoder
