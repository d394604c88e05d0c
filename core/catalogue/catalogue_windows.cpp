/*
 * Keeps one descriptor per CatalogueWindowId: object name and title-bar caption. catalogueWindow
 * finds it by the enumerator's numeric value.
 */
#include "core/catalogue/catalogue_windows.h"

#include <array>

namespace {
using Id = CatalogueWindowId;

// The array must list the windows in the enum's declaration order, one per enumerator, because
// lookup indexes by the enumerator's value. The last two have empty object names, which the
// catalogue's sort uses to order those areas by address.
const std::array<CatalogueWindow, 21> kWindows = {{
    {Id::Systemdaten, "frm_systemdaten", "Systemdaten"},
    {Id::CenterEingang, "KSXZ", "Center Eingang - 100V / NF"},
    {Id::AbPort, "ABPORT", "ab-Port"},
    {Id::Passwoerter, "frm_passwort", "Passwörter"},
    {Id::Eingangszuordnung, "frm_eingangszuordnung", "Eingangszuordung"},
    {Id::Prioritaeten, "frm_prio_ls", "Prioritäten"},
    {Id::Amp, "AMP", "AMP Unit"},
    {Id::Power, "Power", "Energieversorgung"},
    {Id::Ksxfw, "KSXFW", "FES"},
    {Id::Ksx, "KSX200", "KSX"},
    {Id::Gruppen, "frm_gruppen", "LS Gruppen"},
    {Id::Schaltzeiten, "Gong_Schaltzeiten", "Gong und Schaltzeiten"},
    {Id::Messwerte, "Messwerte_Toleranzen", "Messwerte und Toleranzen"},
    {Id::Makros, "Makros", "Makros"},
    {Id::Anlagendaten, "Anlagen_Daten", "Anlagendaten"},
    {Id::BezEingang, "Bez_Eingang", "Bezeichnungen für Eingänge"},
    {Id::BezBereich, "Bez_Bereich", "Bezeichnungen für Breiche"},
    {Id::BezMp3, "Bez_MP3", "Bezeichnungen für MP3 Dateien"},
    {Id::BezUserfunktionen, "Bez_Userfunktionen", "Bezeichnungen für Userfunktionen"},
    {Id::NurGelesen, "", "nur gelesen"},
    {Id::NichtBelegt, "", "nicht belegt"},
}};
} // namespace

// Valid for every enumerator as long as kWindows[i].id equals i.
const CatalogueWindow& catalogueWindow(CatalogueWindowId id) {
    return kWindows[static_cast<std::size_t>(id)];
}
