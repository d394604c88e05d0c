#include "app/editor_registry.h"

#include "core/system_model.h"
#include "editors/stations/ksx_editor.h"
#include "editors/stations/ksxfw_editor.h"
#include "editors/units/amp_editor.h"
#include "editors/units/power_editor.h"

const std::vector<EditorEntry>& editorEntries() {
    static const std::vector<EditorEntry> entries = {
        {"systemdaten_bearbeiten", "frm_systemdaten", {}},
        {"KSX_Z", "KSXZ", {}},
        {"ab_port", "ABPORT", {}},
        {"passwort_anpassen", "frm_passwort", {}},
        {"ein_zuordnung", "frm_eingangszuordnung", {}},
        {"ls_prio", "frm_prio_ls", {}},
        {"ampdaten_bearbeiten", "AMP",
         [](EditorContext& c) {
             c.model.aktuelle_unit = 1;
             AmpEditor(c.model, c.parent).exec();
         }},
        {"pudaten_bearbeiten", "Power", [](EditorContext& c) { PowerEditor(c.model, c.parent).exec(); }},
        {"ksxfwdaten_bearbeiten", "KSXFW", [](EditorContext& c) { KsxfwEditor(c.model, c.parent).exec(); }},
        {"ksxdaten_bearbeiten", "KSX200", [](EditorContext& c) { KsxEditor(c.model, c.parent).exec(); }},
        {"gruppen_show", "frm_gruppen", {}},
        {"schaltzeiten_bearbeiten", "Gong_Schaltzeiten", {}},
        {"messwerte_bearbeiten", "Messwerte_Toleranzen", {}},
        {"oeffne_makros", "Makros", {}},
        {"buch_zeigen", "Logbuch", {}},
        {"menu_drdaten", "Anlagen_Daten", {}},
        {"menu_makro", "Bez_Makro", {}},
        {"menu_gruppen", "Bez_Gruppe", {}},
        {"menu_eingang", "Bez_Eingang", {}},
        {"menu_bereich", "Bez_Bereich", {}},
        {"menu_mp3", "Bez_MP3", {}},
        {"menu_sprechstellen", "Bez_KSX", {}},
        {"menu_FES", "Bez_KSXFW", {}},
        {"menu_userfunktionen", "Bez_Userfunktionen", {}},
    };
    return entries;
}
