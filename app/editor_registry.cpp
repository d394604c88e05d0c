/*
 * Builds one table that ties each menu action name to the objectName of the modal window it opens,
 * and to a function that builds that window on the stack from an EditorContext and runs it. Most
 * entries share the modal<Window>() or labelWindow() builders. The rest are lambdas for windows
 * that need an extra constructor argument, a signal connection, a model change or a session. Every
 * opener goes through showModal, so the context's beforeShow hook sees each window after it is
 * built and before exec. editorEntryOf searches the same table by window name.
 */
#include "app/editor_registry.h"

#include "app/main_window.h"
#include "core/model/system_model.h"
#include "editors/labels/label_window.h"
#include "editors/logbook/logbook_window.h"
#include "editors/measure/measure_window.h"
#include "editors/schedules/macro_editor.h"
#include "editors/schedules/switching_time_editor.h"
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

#include <QDialog>
#include <QLineEdit>

namespace {
// beforeShow is optional; it must run before exec(), because exec blocks until the window closes
// and anything done after it would act on a window already closed.
void showModal(EditorContext& c, QDialog& window) {
    if (c.beforeShow)
        c.beforeShow(window);
    window.exec();
}

// The windows that need nothing but the model.
template <typename Window> EditorOpener modal() {
    // The lambda captures nothing, so Window must be built from just (SystemModel&, QWidget*) and
    // be a QDialog; it lives only for the exec inside showModal.
    return [](EditorContext& c) {
        Window window(c.model, c.parent);
        showModal(c, window);
    };
}

// The kind is captured by value, so each opener keeps its own kind after this call returns; one
// LabelWindow class serves all eight label menu items.
EditorOpener labelWindow(LabelKind labels) {
    return [labels](EditorContext& c) {
        LabelWindow window(c.model, labels, c.parent);
        showModal(c, window);
    };
}
} // namespace

const std::vector<EditorEntry>& editorEntries() {
    // A function-local static is built once, on the first call, and returned by reference after
    // that, so pointers that editorEntryOf hands out stay valid for the rest of the run.
    static const std::vector<EditorEntry> entries = {
        {"systemdaten_bearbeiten", "frm_systemdaten", modal<SystemDataEditor>()},
        {"KSX_Z", "KSXZ", modal<CenterInputEditor>()},
        {"ab_port", "ABPORT", modal<AbPortEditor>()},
        {"passwort_anpassen", "frm_passwort",
         [](EditorContext& c) {
             PasswordEditor editor(c.model, c.parent);
             // The login dialog offers the main window's code; a new level-4 password becomes that code.
             if (auto* main = qobject_cast<MainWindow*>(c.parent))
                 QObject::connect(&editor, &PasswordEditor::level4PasswordTakenOver, &main->codeField(),
                                  &QLineEdit::setText);
             showModal(c, editor);
         }},
        {"ein_zuordnung", "frm_eingangszuordnung",
         [](EditorContext& c) {
             // The same window class opens in two modes: input assignment here and zone priority
             // in the next entry.
             ZoneSelectorWindow window(c.model, SelectorWindowKind::InputAssignment, c.parent);
             showModal(c, window);
         }},
        {"ls_prio", "frm_prio_ls",
         [](EditorContext& c) {
             ZoneSelectorWindow window(c.model, SelectorWindowKind::ZonePriority, c.parent);
             showModal(c, window);
         }},
        {"ampdaten_bearbeiten", "AMP",
         [](EditorContext& c) {
             // aktuelle_unit is set to 1 on every opening, before AmpEditor is built with the
             // model, so a value left by earlier use does not carry into this window.
             c.model.aktuelle_unit = 1;
             AmpEditor window(c.model, c.parent);
             showModal(c, window);
         }},
        {"pudaten_bearbeiten", "Power", modal<PowerEditor>()},
        {"ksxfwdaten_bearbeiten", "KSXFW", modal<KsxfwEditor>()},
        {"ksxdaten_bearbeiten", "KSX200", modal<KsxEditor>()},
        {"gruppen_show", "frm_gruppen", modal<GroupsEditor>()},
        {"schaltzeiten_bearbeiten", "Gong_Schaltzeiten", modal<SwitchingTimeEditor>()},
        {"messwerte_bearbeiten", "Messwerte_Toleranzen",
         [](EditorContext& c) {
             // It reads and sends with the main window's session; a window opened without one has none.
             if (!c.session)
                 return;
             MeasureWindow window(c.model, *c.session, c.parent);
             showModal(c, window);
         }},
        {"oeffne_makros", "Makros", modal<MacroEditor>()},
        {"buch_zeigen", "Logbuch", modal<LogbookWindow>()},
        {"menu_drdaten", "Anlagen_Daten", modal<InstallationDataEditor>()},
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

// Compares each entry's Latin-1 windowName with the given name in table order and returns a
// pointer into the static table, or nullptr when none matches; with two equal names the first
// entry wins.
const EditorEntry* editorEntryOf(const QString& windowName) {
    for (const EditorEntry& entry : editorEntries())
        if (windowName == QLatin1String(entry.windowName))
            return &entry;
    return nullptr;
}
