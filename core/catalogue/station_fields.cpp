#include "core/catalogue/catalogue.h"
#include "core/catalogue/catalogue_builder.h"
#include "core/catalogue/field_rows.h"
#include "core/catalogue/shown_texts.h"
#include "core/catalogue/station_keys.h"
#include "core/catalogue/station_lists.h"
#include "core/model/memory_blocks.h"

#include <map>
#include <memory>

// The call stations 48..71 (window "KSX200") and the fire-brigade stations 44..47 (window "KSXFW").
// Column j of a station is byte j of its memory block; what most columns mean follows the station's
// type in column 1, so their caption and text are read by the layout of the type the image holds.
namespace {
using namespace field_rows;
using Id = CatalogueWindowId;
using ColumnLayout = std::map<int, FieldRow>; // column -> its row in one type's layout

// Type codes in column 1.
constexpr int kKsx200 = 6;
constexpr int kKsx10 = 7;
constexpr int kKsxuNet = 12;
constexpr int kKsxuKsx = 13;
constexpr int kKsxfw = 4;
constexpr int kFes = 11;

// Where the keys are: KSX200 key k + 1 in column 5 + k, the function and value of KSX10 key k + 1 in
// columns 17 + k and 27 + k, the macro of KSXU-NET input k + 1 in 22 + k; the ALARM key of a KSXFW and
// the type of its key k + 1 in 11 + 2k (the value follows the type), the alarm-area key of a FES in 11.
constexpr int kKsx200Keys = 5;
constexpr int kKsx200KeyCount = 6;
constexpr int kKsx10Functions = 17;
constexpr int kKsx10Values = 27;
constexpr int kKsx10KeyCount = 9;
constexpr int kNetInputMacros = 22;
constexpr int kNetInputCount = 8;
constexpr int kKsxfwAlarm = 3;
constexpr int kFireKeys = 11;
constexpr int kKsxfwKeyCount = 3;

// A station's number is its memory block.
int stationBase(int station) {
    return memory_blocks::of(station).start;
}

ColumnLayout byColumn(RecordLayout rows) {
    ColumnLayout layout;
    for (FieldRow& row : rows)
        layout.emplace(row.column, std::move(row));
    return layout;
}

// Check box captions of the window: a box captioned " -" names nothing.
QStringList boxNames(const QStringList& captions) {
    QStringList names;
    for (const QString& caption : captions)
        names << (caption.trimmed() == QStringLiteral("-") ? QString() : caption.trimmed());
    return names;
}

Entries macros(int last = 255) {
    return noneThenLabels(station_lists::noneInStations(), LabelKind::Makro, 1, last);
}

Entries mp3Files() {
    return noneThenLabels(station_lists::noneInStations(), LabelKind::Mp3, 1, 99);
}

FieldRow volume(int column, const QString& caption) {
    return list(column, caption, numbers(0, 72), CodeRule::numberShown());
}

// Column `column` read by the layout that layoutOf gives for the station's type code. A column the
// type does not use is shown as its number.
FieldRow byType(int column, std::shared_ptr<const std::map<int, ColumnLayout>> layouts,
                std::shared_ptr<const ColumnLayout> otherTypes) {
    const auto rowOf = [layouts, otherTypes](const FieldView& v) -> const FieldRow* {
        const auto type = layouts->find(v.at(1));
        const ColumnLayout& layout = type != layouts->end() ? type->second : *otherTypes;
        const auto row = layout.find(v.column);
        return row != layout.end() ? &row->second : nullptr;
    };
    FieldRow row{column, 1, QString(), [rowOf](const FieldView& v) {
                     const FieldRow* shown = rowOf(v);
                     return shown ? shown->text(v) : shown_texts::number(v.value());
                 }};
    row.captionOf = [rowOf](const FieldView& v) {
        const FieldRow* shown = rowOf(v);
        return shown ? shown->caption : QStringLiteral("Spalte %1").arg(v.column);
    };
    return row;
}

// --- call stations -------------------------------------------------------------------------------

// The value of KSX10 key k (column 27 + k) follows the function in column 17 + k.
FieldRow functionKeyValue(int k) {
    return shownAs(27 + k, 1, QStringLiteral("KSX10 Taste %1 Wert").arg(k + 1), [k](const FieldView& v) {
        const CodeRule plusOne = CodeRule::positionPlusOne();
        const auto shown = [&](const EntryList& values, const CodeRule& rule) {
            return shownCode(values, rule, v.value());
        };
        switch (v.at(17 + k)) {
        case 0:
            return shown(station_lists::noKeyValue(), plusOne);
        case 1:
            return shown(EntryList::labels(v.image, LabelKind::Bereich, 1, 256), CodeRule::position());
        case 2:
        case 5:
            return shown(EntryList::labels(v.image, LabelKind::Gruppe, 1, 50), plusOne);
        case 3:
            return shown(station_lists::noKeyValue(), CodeRule::position());
        case 4: // a key reaches only the first 250 macros
            return shown(EntryList::labels(v.image, LabelKind::Makro, 1, 250), plusOne);
        case 6:
            return shown(station_lists::keyDisplays(), plusOne);
        default:
            return shown(EntryList(), plusOne);
        }
    });
}

// "keine", "KSX200", "KSX10" and every code without a type: settings, macro keys and function keys.
ColumnLayout deskColumns() {
    const CodeRule position = CodeRule::position();
    RecordLayout rows{
        checkBoxes(3, "Störungsanzeige", station_lists::faultDisplays()),
        list(4, "Auswahl Vorsignal", mp3Files(), position),
        list(11, "KSX-Bus", numbers(1, 2), CodeRule::positionPlusOne()),
        volume(12, "Lautstärke Vorsignal"),
        volume(13, "Lautstärke Mikro"),
        list(14, "LED Schaltzeiten aus", numbers(0, 9), CodeRule::numberShown()),
    };
    for (int k = 0; k < kKsx200KeyCount; ++k)
        rows.push_back(
            list(kKsx200Keys + k, QStringLiteral("KSX200 Taste %1").arg(k + 1), macros(), position));
    for (int k = 0; k < kKsx10KeyCount; ++k) {
        rows.push_back(list(kKsx10Functions + k, QStringLiteral("KSX10 Taste %1 Funktion").arg(k + 1),
                            fixed(station_lists::functionKeyTypes()), position));
        rows.push_back(functionKeyValue(k));
    }
    return byColumn(std::move(rows));
}

ColumnLayout netColumns() {
    const CodeRule position = CodeRule::position();
    const QStringList relays = {"1", "2", "3", "4", "5", "6", "7", "8"};
    RecordLayout rows{
        list(3, "Prio Max.", numbers(1, 99), CodeRule::positionPlusOne()),
        list(4, "Prio Min.", numbers(1, 99), CodeRule::positionPlusOne()),
        list(5, "Lautstärke Signal", numbers(0, 72), position),
        list(6, "Lautstärke Intern", numbers(0, 72), position),
        list(30, "Eingangsentprellung", numbers(1, 15), position),
        list(31, "Eingangsempfindlichkeit", numbers(1, 15), position),
        checkBoxes(7, "Status", boxNames(station_lists::netStatusBoxes())),
        checkBoxes(9, "Relais getaktet", relays),
        checkBoxes(10, "Relais no/nc", relays),
        checkBoxes(20, "Eingänge UBW", relays),
    };
    for (int k = 0; k < 8; ++k) {
        rows.push_back(
            list(11 + k, QStringLiteral("Relais %1 Fkt. (Prio.)").arg(k + 1), numbers(0, 99), position));
        rows.push_back(
            list(kNetInputMacros + k, QStringLiteral("Eingang %1 Makro").arg(k + 1), macros(), position));
    }
    return byColumn(std::move(rows));
}

ColumnLayout interfaceColumns() {
    RecordLayout rows{
        checkBoxes(3, "Störungsanzeige", station_lists::faultDisplays()),
        list(4, "Auswahl Vorsignal", mp3Files(), CodeRule::position()),
        volume(5, "Lautstärke Signal"),
        volume(6, "Lautstärke Vorsignal"),
        checkBoxes(7, "Status", boxNames(station_lists::interfaceStatusBoxes())),
    };
    // Written with fixed values by every take-over, shown nowhere.
    for (int j = 8; j <= 36; ++j)
        rows.push_back(number(j, QStringLiteral("Spalte %1 (fest)").arg(j)));
    return byColumn(std::move(rows));
}

void addCallStations(CatalogueBuilder& b) {
    const auto layouts = std::make_shared<const std::map<int, ColumnLayout>>(
        std::map<int, ColumnLayout>{{kKsxuNet, netColumns()}, {kKsxuKsx, interfaceColumns()}});
    const auto desk = std::make_shared<const ColumnLayout>(deskColumns());
    RecordLayout rows{
        list(1, "Typ", fixed(station_lists::callStationTypes()),
             CodeRule::codes(station_lists::callStationTypeCodes())),
        list(2, "Priorität", numbers(1, 99), CodeRule::positionPlusOne()),
        softwareVersion(40),
    };
    for (int j = 3; j <= 39; ++j)
        rows.push_back(byType(j, layouts, desk));
    rows.push_back(unshown(41, 248));
    const FieldRow label = field_rows::label(LabelKind::Ksx, "Bezeichnung", 47);
    for (int s = 48; s <= 71; ++s) {
        const QString name = QStringLiteral("Station %1").arg(s);
        b.add({Id::Ksx, name, s, true, stationBase(s)}, rows);
        b.add({Id::Ksx, name, s, true, labelAddress(LabelKind::Ksx, s - 47, 1)}, label);
    }
}

// --- fire-brigade stations -----------------------------------------------------------------------

// Key k: its type in column `column`, its value in the next column, whose list follows the type.
RecordLayout fireKey(int column, const QString& caption) {
    return {
        list(column, caption + " Typ", fixed(station_lists::fireKeyTypes()),
             CodeRule::codes(station_lists::fireKeyTypeCodes())),
        shownAs(column + 1, 1, caption + " Wert",
                [](const FieldView& v) {
                    const int type = v.at(v.column - 1);
                    switch (type) {
                    case 1:
                        return shownCode(EntryList::labels(v.image, LabelKind::Bereich, 1, 256),
                                         CodeRule::position(), v.value());
                    case 2:
                        return shownCode(EntryList::labels(v.image, LabelKind::Gruppe, 1, 50),
                                         CodeRule::positionPlusOne(), v.value());
                    case 0:
                    case 3:
                    case 4:
                    case 5:
                        return shownCode(station_lists::noKeyValue(), CodeRule::position(), v.value());
                    default: // a code without a type keeps its value over the numbers 0..code
                        return shownCode(EntryList::numbers(0, type), CodeRule::position(), v.value());
                    }
                }),
    };
}

ColumnLayout ksxfwColumns() {
    const CodeRule position = CodeRule::position();
    RecordLayout rows{
        list(kKsxfwAlarm, "ALARM", macros(), position),
        list(4, "Auswahl Vorsignal", mp3Files(), position),
        list(5, "KSX-Bus", numbers(1, 2), CodeRule::positionPlusOne()),
        volume(6, "Lautstärke Vorsignal"),
        volume(7, "Lautstärke Mikro"),
        checkBoxes(9, "Funktionen", station_lists::ksxfwFunctions()),
        softwareVersion(10),
    };
    for (int k = 0; k < kKsxfwKeyCount; ++k)
        for (FieldRow& row : fireKey(kFireKeys + 2 * k, QStringLiteral("Taste %1").arg(k + 1)))
            rows.push_back(std::move(row));
    return byColumn(std::move(rows));
}

ColumnLayout fesColumns() {
    const CodeRule position = CodeRule::position();
    RecordLayout rows{
        list(3, "Dauer Vorsignal", numbers(0, 10), position),
        volume(4, "Lautstärke Vorsignal"),
        volume(5, "Lautstärke Mikro"),
        volume(6, "Lautstärke Pilotton"),
        volume(7, "Lautstärke NF"),
        checkBoxes(8, "Funktionen", station_lists::fesFunctions()),
        list(9, "Nr. Warnsignal", mp3Files(), position),
        list(15, "Volumen Warnsignal", numbers(0, 72), position),
        list(10, "Nr. Rämungssignal", mp3Files(), position),
        list(16, "Volumen Rämungssignal", numbers(0, 72), position),
    };
    for (FieldRow& row : fireKey(kFireKeys, "Alarmierungsbereich"))
        rows.push_back(std::move(row));
    return byColumn(std::move(rows));
}

void addFireBrigadeStations(CatalogueBuilder& b) {
    const auto layouts = std::make_shared<const std::map<int, ColumnLayout>>(
        std::map<int, ColumnLayout>{{kKsxfw, ksxfwColumns()}, {kFes, fesColumns()}});
    // "keine" and codes without a type show only the version.
    const auto otherTypes = std::make_shared<const ColumnLayout>(byColumn({softwareVersion(10)}));
    RecordLayout rows{
        list(1, "Typ", fixed(station_lists::fireStationTypes()),
             CodeRule::codes(station_lists::fireStationTypeCodes())),
        list(2, "Priorität", numbers(1, 99), CodeRule::positionPlusOne()),
    };
    for (int j = 3; j <= 16; ++j)
        rows.push_back(byType(j, layouts, otherTypes));
    rows.push_back(unshown(17, 16));
    const FieldRow label = field_rows::label(LabelKind::Ksxfw, "Bezeichnung", 43);
    for (int s = 44; s <= 47; ++s) {
        const QString name = QStringLiteral("Station %1").arg(s);
        b.add({Id::Ksxfw, name, s, true, stationBase(s)}, rows);
        b.add({Id::Ksxfw, name, s, true, labelAddress(LabelKind::Ksxfw, s - 43, 1)}, label);
    }
}
} // namespace

void addStationFields(CatalogueBuilder& b) {
    addFireBrigadeStations(b);
    addCallStations(b);
}

std::vector<StationKey> stationKeys(const SystemImage& image, CatalogueWindowId window, int station) {
    const int base = stationBase(station);
    const auto shown = [&](int column) { return catalogueEntryAt(base + column - 1).text(image); };
    std::vector<StationKey> keys;
    // A key whose value list is the "-" of a function without a value shows only the function.
    const auto add = [&](const QString& name, int column, int valueColumn = 0) {
        StationKey key{name, {shown(column)}};
        if (valueColumn) {
            const QString value = shown(valueColumn);
            if (value != station_lists::noKeyValue().first())
                key.texts << value;
        }
        keys.push_back(std::move(key));
    };
    const int type = image(base);
    if (window == Id::Ksx && type == kKsx200)
        for (int k = 0; k < kKsx200KeyCount; ++k)
            add(QStringLiteral("Taste %1").arg(k + 1), kKsx200Keys + k);
    if (window == Id::Ksx && type == kKsx10)
        for (int k = 0; k < kKsx10KeyCount; ++k)
            add(QStringLiteral("Taste %1").arg(k + 1), kKsx10Functions + k, kKsx10Values + k);
    if (window == Id::Ksx && type == kKsxuNet)
        for (int k = 0; k < kNetInputCount; ++k)
            add(QStringLiteral("Eingang %1").arg(k + 1), kNetInputMacros + k);
    if (window == Id::Ksxfw && type == kKsxfw) {
        add(QStringLiteral("ALARM"), kKsxfwAlarm);
        for (int k = 0; k < kKsxfwKeyCount; ++k)
            add(QStringLiteral("Taste %1").arg(k + 1), kFireKeys + 2 * k, kFireKeys + 2 * k + 1);
    }
    if (window == Id::Ksxfw && type == kFes)
        add(QStringLiteral("Alarmierungsbereich"), kFireKeys, kFireKeys + 1);
    return keys;
}
