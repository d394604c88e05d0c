#include "app/editor_registry.h"

#include "app/main_window.h"
#include "core/system_model.h"
#include "editors/stations/groups_editor.h"
#include "editors/stations/ksx_editor.h"
#include "editors/stations/ksxfw_editor.h"
#include "editors/stations/zone_selector_window.h"
#include "editors/units/ab_port_editor.h"
#include "editors/units/amp_editor.h"
#include "editors/units/center_input_editor.h"
#include "editors/units/installation_data_editor.h"
#include "editors/units/password_editor.h"
#include "editors/units/power_editor.h"
#include "editors/units/system_data_editor.h"
#include "labels/label_window.h"
#include "logbook/logbook_window.h"
#include "measure/measure_window.h"
#include "schedules/macro_editor.h"
#include "schedules/switching_time_editor.h"

#include <QLineEdit>

namespace {
EditorOpener labelWindow(LabelKind labels) {
    return [labels](EditorContext& c) { LabelWindow(c.model, labels, c.parent).exec(); };
}
} // namespace

const std::vector<EditorEntry>& editorEntries() {
    static const std::vector<EditorEntry> entries = {
        {"systemdaten_bearbeiten", "frm_systemdaten",
         [](EditorContext& c) { SystemDataEditor(c.model, c.parent).exec(); }},
        {"KSX_Z", "KSXZ", [](EditorContext& c) { CenterInputEditor(c.model, c.parent).exec(); }},
        {"ab_port", "ABPORT", [](EditorContext& c) { AbPortEditor(c.model, c.parent).exec(); }},
        {"passwort_anpassen", "frm_passwort",
         [](EditorContext& c) {
             PasswordEditor editor(c.model, c.parent);
             // The login dialog offers the main window's code; a new level-4 password becomes that code.
             if (auto* main = qobject_cast<MainWindow*>(c.parent))
                 QObject::connect(&editor, &PasswordEditor::level4PasswordTakenOver, &main->codeField(),
                                  &QLineEdit::setText);
             editor.exec();
         }},
        {"ein_zuordnung", "frm_eingangszuordnung",
         [](EditorContext& c) {
             ZoneSelectorWindow(c.model, SelectorWindowKind::InputAssignment, c.parent).exec();
         }},
        {"ls_prio", "frm_prio_ls",
         [](EditorContext& c) {
             ZoneSelectorWindow(c.model, SelectorWindowKind::ZonePriority, c.parent).exec();
         }},
        {"ampdaten_bearbeiten", "AMP",
         [](EditorContext& c) {
             c.model.aktuelle_unit = 1;
             AmpEditor(c.model, c.parent).exec();
         }},
        {"pudaten_bearbeiten", "Power", [](EditorContext& c) { PowerEditor(c.model, c.parent).exec(); }},
        {"ksxfwdaten_bearbeiten", "KSXFW", [](EditorContext& c) { KsxfwEditor(c.model, c.parent).exec(); }},
        {"ksxdaten_bearbeiten", "KSX200", [](EditorContext& c) { KsxEditor(c.model, c.parent).exec(); }},
        {"gruppen_show", "frm_gruppen", [](EditorContext& c) { GroupsEditor(c.model, c.parent).exec(); }},
        {"schaltzeiten_bearbeiten", "Gong_Schaltzeiten",
         [](EditorContext& c) { SwitchingTimeEditor(c.model, c.parent).exec(); }},
        {"messwerte_bearbeiten", "Messwerte_Toleranzen",
         [](EditorContext& c) { MeasureWindow(c.model, *c.session, c.parent).exec(); }},
        {"oeffne_makros", "Makros", [](EditorContext& c) { MacroEditor(c.model, c.parent).exec(); }},
        {"buch_zeigen", "Logbuch", [](EditorContext& c) { LogbookWindow(c.model, c.parent).exec(); }},
        {"menu_drdaten", "Anlagen_Daten",
         [](EditorContext& c) { InstallationDataEditor(c.model, c.parent).exec(); }},
        {"menu_makro", "Bez_Makro", labelWindow(LabelKind::Makro)},
        {"menu_gruppen", "Bez_Gruppe", labelWindow(LabelKind::Gruppe)},
        {"menu_eingang", "Bez_Eingang", labelWindow(LabelKind::Eingang)},
        {"menu_bereich", "Bez_Bereich", labelWindow(LabelKind::Bereich)},
        {"menu_mp3", "Bez_MP3", labelWindow(LabelKind::Mp3)},
        {"menu_sprechstellen", "Bez_KSX", labelWindow(LabelKind::Ksx)},
        {"menu_FES", "Bez_KSXFW", labelWindow(LabelKind::Ksxfw)},
        {"menu_userfunktionen", "Bez_Userfunktionen", labelWindow(LabelKind::Userfunktion)},
    };
    return entries;
}
