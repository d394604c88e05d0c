/*
 * Holds one LabelWindowKind entry per label array and answers, for a window's row, whether it
 * stands for an existing object and what its "Typ" cell shows. labelWindowKind picks the entry by
 * LabelKind; isShown and typeText read makrodaten or unit_daten and map a row to an object through
 * number(row), so the KSX window's 24 rows are units 48 to 71.
 */
#include "editors/labels/label_window_kinds.h"

#include "core/model/system_model.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kTypeField = 1;
constexpr int kActionField = 1;

const std::vector<StationTypeText> kCallStationTypes = {{6, "KSX 200"}, {7, "KSX 10"}};
const std::vector<StationTypeText> kFireBrigadeStationTypes = {{4, "KSXFW"}, {11, "KSX TAV"}};

// Labels, window, caption, grid, rows; column 0 heading and width, lbl_ID; rows shown, number in
// row 1, station types; z_ID shown, last row current.
const std::array<LabelWindowKind, 8> kKinds = {{
    {LabelKind::Bereich, "Bez_Bereich", "Bezeichnungen für Breiche", "Grid_Bez_Bereich", 255, "Bereich Nr.",
     1100, "Bereich Nr.:", LabelRows::All, 1, nullptr, false, false},
    {LabelKind::Eingang, "Bez_Eingang", "Bezeichnungen für Eingänge", "Grid_Bez_Eingang", 255, "Eingang Nr.",
     1400, "Eingang Nr.:", LabelRows::All, 1, nullptr, false, true},
    {LabelKind::Gruppe, "Bez_Gruppe", "Bezeichnungen für Gruppen", "Grid_Bez_Gruppe", 50, "Gruppe Nr.", 1100,
     "Gruppe Nr.:", LabelRows::All, 1, nullptr, false, false},
    {LabelKind::Mp3, "Bez_MP3", "Bezeichnungen für MP3 Dateien", "Grid_Bez_MP3", 99, "MP3 Nr.", 1000,
     "MP3-Datei Nr.:", LabelRows::All, 1, nullptr, true, false},
    {LabelKind::Userfunktion, "Bez_Userfunktionen", "Bezeichnungen für Userfunktionen", "Grid_Bez_Eingang",
     10, "Funktion Nr.", 1400, "Funktion Nr.:", LabelRows::All, 1, nullptr, false, true},
    {LabelKind::Makro, "Bez_Makro", "Bezeichnungen für Makros", "Grid_Bez_Makro", 255, "Makro Nr.", 1100,
     "Makro Nr.:", LabelRows::DefinedMacros, 1, nullptr, false, false},
    {LabelKind::Ksx, "Bez_KSX", "Bezeichnungen für KSX's", "Grid_Bez_KSX", 24, "ID", 1000,
     "ID:", LabelRows::Stations, 48, &kCallStationTypes, false, false},
    {LabelKind::Ksxfw, "Bez_KSXFW", "Bezeichnungen für KSXFW's", "Grid_Bez_KSX", 4, "ID", 1000,
     "ID:", LabelRows::Stations, 44, &kFireBrigadeStationTypes, false, false},
}};
} // namespace

// Macro rows use the row itself as macro number, which equals number(row) since that kind starts
// at 1. Station rows go through number(row), so row 3 of the KSXFW window tests unit 46. Kinds
// with LabelRows::All show every row.
bool LabelWindowKind::isShown(const SystemModel& model, int row) const {
    switch (shownRows) {
    case LabelRows::DefinedMacros:
        return model.makrodaten(row, kActionField) != 0;
    case LabelRows::Stations:
        return model.unit_daten(number(row), kTypeField) != 0;
    case LabelRows::All:
        break;
    }
    return true;
}

// stationTypes must not be null, which holds only for the two station kinds. A type code with no
// entry in the list gives an empty string.
QString LabelWindowKind::typeText(const SystemModel& model, int row) const {
    const int code = model.unit_daten(number(row), kTypeField);
    const auto found = std::find_if(stationTypes->begin(), stationTypes->end(),
                                    [code](const StationTypeText& type) { return type.code == code; });
    return found == stationTypes->end() ? QString() : QString::fromUtf8(found->text);
}

// The kind must have an entry in kKinds: the search result is dereferenced without a check for the
// end.
const LabelWindowKind& labelWindowKind(LabelKind labels) {
    return *std::find_if(kKinds.begin(), kKinds.end(),
                         [labels](const LabelWindowKind& kind) { return kind.labels == labels; });
}
