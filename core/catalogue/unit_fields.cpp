#include "core/catalogue/catalogue_builder.h"
#include "core/catalogue/field_rows.h"
#include "core/catalogue/shown_texts.h"
#include "core/catalogue/unit_lists.h"
#include "core/model/image_layout.h"
#include "core/model/memory_blocks.h"

// The amplifier and relay units 1..32 (window "AMP") and the power units 33..39 (window "Power"):
// field j of a unit is byte j of its memory block.
namespace {
using namespace field_rows;
using Id = CatalogueWindowId;
const QStringList kEight = {"1", "2", "3", "4", "5", "6", "7", "8"};

int bit(int value, int k) {
    return (value >> k) & 1;
}

// A panel "EV 1" or "EV 2": the fields of amplifier ev (0, 1), in the order the panel shows them.
RecordLayout amplifierPanel(int ev) {
    const QString panel = QStringLiteral("EV %1 ").arg(ev + 1);
    const CodeRule number = CodeRule::numberShown();
    const int first = ev == 0 ? 23 : 28; // source, gain, volume, bass, treble
    // "Gain", "Volume", "Bass", "Höhen", "Pilotton"
    const QStringList& settings = unit_lists::amplifierSettings();
    return {
        list(6 + ev, panel + "Verstärker Nr.", numbers(0, 64), number),
        list(first, panel + "NF - Quelle", numbers(1, 4), number),
        list(first + 1, panel + settings[0], numbers(0, 1), number),
        list(first + 2, panel + settings[1], numbers(1, 40), number),
        list(first + 3, panel + settings[2], numbers(0, 15), number),
        list(first + 4, panel + settings[3], numbers(0, 15), number),
        list(10 + ev, panel + settings[4], numbers(1, 22), number),
        // One byte, two lists: the assignment in the high nibble, the priority in the low one.
        shownAs(8 + ev, 1, panel + "Havarie Zuordnung / Priorität",
                [](const FieldView& v) {
                    return shownCode(unit_lists::standbyAssignments(), CodeRule::position(), v.value() / 16) +
                           QStringLiteral(" / ") + QString::number(v.value() & 15);
                }),
        list(54 + ev, panel + "Musikzone", numbers(0, 15), CodeRule::position()),
    };
}

// Check boxes of eight lines, first..first + 7, over one byte.
FieldRow lineBoxes(int column, const QString& caption, int firstLine) {
    QStringList lines;
    for (int line = firstLine; line < firstLine + 8; ++line)
        lines << QString::number(line);
    return checkBoxes(column, QStringLiteral("%1 Linie %2-%3").arg(caption).arg(firstLine).arg(firstLine + 7),
                      lines);
}

// The routing lists of lines firstLine..firstLine + 7: the entry of the bit names the amplifier.
FieldRow routing(int column, int firstLine) {
    return shownAs(column, 1, QStringLiteral("Routing Linie %1-%2").arg(firstLine).arg(firstLine + 7),
                   [firstLine](const FieldView& v) {
                       QStringList lines;
                       for (int k = 0; k < 8; ++k) {
                           const int line = firstLine + k;
                           const bool atHomeOnEv1 = ((line - 1) / 4) % 2 == 0;
                           const QStringList& entries =
                               atHomeOnEv1 ? unit_lists::linesAtHomeOnEv1() : unit_lists::linesAtHomeOnEv2();
                           lines << QString::number(line) + QLatin1Char(' ') + entries[bit(v.value(), k)];
                       }
                       return lines.join(QStringLiteral(", "));
                   });
}

RecordLayout ampUnit() {
    const CodeRule position = CodeRule::position();
    RecordLayout rows{
        list(1, "Typ", fixed(unit_lists::ampUnitTypes()), position),
        softwareVersion(17),
    };
    for (int i = 0; i < 4; ++i)
        rows.push_back(list(2 + i, QStringLiteral("LS %1 ID").arg(i + 1),
                            fixed(unit_lists::loudspeakerGroups()),
                            CodeRule::codes(unit_lists::loudspeakerGroupCodes())));
    rows.push_back(lineBoxes(19, "Übw. EOL", 1));
    rows.push_back(lineBoxes(20, "Übw. EOL", 9));
    rows.push_back(lineBoxes(21, "Übw. ERD", 1));
    rows.push_back(lineBoxes(22, "Übw. ERD", 9));
    rows.push_back(routing(33, 1));
    rows.push_back(routing(34, 9));
    for (int k = 0; k < 8; ++k)
        rows.push_back(
            list(35 + k, QStringLiteral("Bereich relais %1").arg(k + 1), numbers(1, 256), position));
    for (int k = 0; k < 8; ++k)
        rows.push_back(list(43 + k, QStringLiteral("Prio- Relais %1").arg(k + 1), numbers(0, 98),
                            CodeRule::numberShown()));
    // The row of zone relay r shows bit 8 - r.
    rows.push_back(shownAs(16, 1, "Relais Typ", [](const FieldView& v) {
        return shown_texts::numberedStates(
            8, [&](int r) { return unit_lists::relayKinds()[bit(v.value(), 8 - r)]; });
    }));
    rows.push_back(checkBoxes(14, "Impedanz Mess. A", kEight));
    rows.push_back(checkBoxes(15, "Impedanz Mess. B", kEight));
    rows.push_back(list(51, "Eingangskarten ID", fixed(unit_lists::inputCards()), position));
    rows.push_back(checkBoxes(52, "Eingänge Übw", kEight));
    rows.push_back(checkBoxes(53, "Eingänge aktiv high", kEight));
    for (int ev = 0; ev < 2; ++ev)
        for (FieldRow& row : amplifierPanel(ev))
            rows.push_back(std::move(row));
    rows.push_back(list(12, "Pilotton Messung", numbers(1, 22), CodeRule::numberShown()));
    rows.push_back(list(13, "Entprellung", numbers(1, 6), CodeRule::positionPlusOne()));
    // Field 18 is always written as 0 and shown nowhere; 56..64 are left alone.
    rows.push_back(unshown(18, 1));
    rows.push_back(unshown(56, 9));
    return rows;
}

RecordLayout powerUnit() {
    return {
        list(1, "Typ", fixed(unit_lists::powerUnitTypes()),
             CodeRule::codes(unit_lists::powerUnitTypeCodes())),
        list(2, "Akku Typ", fixed(unit_lists::batteryTypes()), CodeRule::positionPlusOne()),
        checkBoxes(15, "aktive Ausgänge", {"1", "2", "3", "4", "5", "6"}),
        softwareVersion(16),
        // Field 3 is written as 0 by the take-over and shown nowhere; 4..14 are left alone.
        unshown(3, 12),
    };
}
} // namespace

void addUnitFields(CatalogueBuilder& b) {
    const RecordLayout amp = ampUnit();
    for (int u = 1; u <= layout::kAmpUnits; ++u)
        b.add({Id::Amp, QStringLiteral("Unit %1").arg(u), u, true, memory_blocks::of(u).start}, amp);
    const RecordLayout power = powerUnit();
    for (int u = layout::kFirstPowerUnit; u <= layout::kLastPowerUnit; ++u)
        b.add({Id::Power, QStringLiteral("Unit %1").arg(u), u, true, memory_blocks::of(u).start}, power);
}
