/*
 * Edits the macro table makrodaten in the model: a grid lists every macro whose action byte is not
 * 0, and a panel shows and changes one macro, whose number aktueller_makro_ holds. Picking a
 * number in ma_nr calls makro_anzeigen, which loads all fourteen fields into the panel; picking an
 * action in list 1 enables only the controls that action uses and may refill the parameter and
 * volume lists. daten_aendern writes the panel back into the model and the label store and redraws
 * the grid. Deleting, resetting and loading a file change the table directly, then redraw the grid
 * and the panel.
 */
#include "editors/schedules/macro_editor.h"

#include "core/catalogue/schedule_lists.h"
#include "core/files/macro_file.h"
#include "core/model/image_layout.h"
#include "core/model/system_model.h"
#include "editors/schedules/table_file_commands.h"
#include "ui/bit_set.h"
#include "ui/code_list.h"
#include "ui/flag_box.h"
#include "ui/grid_columns.h"
#include "ui/grid_table.h"
#include "ui/list_entries.h"
#include "ui/warning_colour.h"
#include "ui/window_builder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kGridFields = 13;
constexpr int kLabelColumn = 14;
constexpr int kRowTwips = 300;
constexpr int kRelayFunctionBase = 8996; // relay k's system function at 8996 + k
constexpr int kBuses = 4;
// Relay values are stored in one byte: zone 256 cannot be a macro's target.
constexpr int kTargetZones = 255;
const QString kFileFilter = QStringLiteral("Makros (*.makro)");

enum RelayType { Zone, Group, NoTarget };

// Bus 1 in bits 7..6 down to bus 4 in bits 1..0.
int auxShift(int bus) {
    // bus is counted from 0 here: bus 0 shifts by 6, bus 3 by 0, and each bus takes two bits.
    return 6 - 2 * bus;
}
} // namespace

MacroEditor::MacroEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , c_(buildMacroWindow(*this))
    , signalEntries_(labelEntries(model.bezeichnungen, LabelKind::Mp3, 1, 99))
    , macroEntries_(labelEntries(model.bezeichnungen, LabelKind::Makro, 1, layout::kMacros))
    , textEntries_(labelEntries(model.bezeichnungen, LabelKind::Userfunktion, 1, 10))
    , zoneEntries_(labelEntries(model.bezeichnungen, LabelKind::Bereich, 1, kTargetZones))
    , groupEntries_(labelEntries(model.bezeichnungen, LabelKind::Gruppe, 1, layout::kGroups)) {
    list(3)->setEntries(signalEntries_, WindowBuilder::kLabelChars);
    // The no-follow-up entry comes first, so macro n is item n of list 10 but item n - 1 in
    // macroEntries_.
    list(10)->setEntries(schedule_lists::noFollowUpMacro() + macroEntries_, WindowBuilder::kLabelChars);
    connectReactions();
    ansicht_aktualisieren();
}

void MacroEditor::connectReactions() {
    connect(c_.ma_nr, &CodeList::picked, this, [this] {
        // No code, or one outside 1..kMacros, leaves the panel as it is.
        if (const std::optional<int> n = c_.ma_nr->code(); n && *n >= 1 && *n <= layout::kMacros)
            makro_anzeigen(*n);
    });
    // Grid row m is macro m, which is index m - 1 of ma_nr.
    onRowNumberClicked(*c_.grid_makro, *this, [this](int row) { c_.ma_nr->choose(row - 1); });
    for (CodeList* fieldList : c_.mak_daten)
        if (fieldList)
            connect(fieldList, &CodeList::picked, this, &MacroEditor::markRelaysInUse);
    connect(list(1), &CodeList::picked, this, &MacroEditor::aktion_einstellen);
    connect(list(11), &CodeList::picked, this, &MacroEditor::relais_wert_liste);
    connect(c_.daten_aendern, &QPushButton::clicked, this, &MacroEditor::daten_aendern);
    connect(c_.ma_loeschen, &QPushButton::clicked, this, &MacroEditor::ma_loeschen);
    connect(c_.bt_zuruecksetzen, &QPushButton::clicked, this, &MacroEditor::alle_loeschen);
    connect(c_.beende_makro, &QPushButton::clicked, this, &QDialog::reject);
    connect(c_.datei_waehlen, &QPushButton::clicked, this, &MacroEditor::datei_waehlen);
    connect(c_.datei_speichern, &QPushButton::clicked, this, &MacroEditor::datei_speichern);
}

std::uint8_t& MacroEditor::field(int m, int f) {
    // Returns a reference into the model, so every write through field goes straight into
    // makrodaten.
    return model_.makrodaten(m, f);
}

void MacroEditor::ansicht_aktualisieren() {
    GridTable& grid = *c_.grid_makro;
    for (int m = 1; m <= layout::kMacros; ++m) {
        // A macro with action 0 counts as absent: its row gets height 0, though its cells are
        // still written.
        grid.setRowHeightTwips(m, field(m, 1) == 0 ? 0 : kRowTwips);
        grid.setText(m, 0, QString::number(m));
        // Fields 1 to 13 appear as raw numbers; field 14, the packed bus choice, has no grid
        // column.
        for (int f = 1; f <= kGridFields; ++f)
            grid.setText(m, f, QString::number(field(m, f)));
        grid.setText(m, kLabelColumn, shownLabel(model_.bez_makro(m)));
    }
}

void MacroEditor::makro_anzeigen(int n) {
    aktueller_makro_ = n;
    c_.ma_nr->setCurrentIndex(n - 1);
    // The action and the relay type refill the lists after them, so they are shown first.
    list(1)->showCode(field(n, 1));
    list(2)->showCode(field(n, 2));
    list(3)->showCode(field(n, 3));
    c_.kontakt->showFlag(field(n, 4));
    list(5)->showCode(field(n, 5));
    list(6)->showCode(field(n, 6));
    showBits(c_.Check1, field(n, 7));
    list(8)->showCode(field(n, 8));
    c_.Sprachalarm->showFlag(field(n, 9));
    list(10)->showCode(field(n, 10));
    list(11)->showCode(field(n, 11));
    list(12)->showCode(field(n, 12));
    list(13)->showCode(field(n, 13));
    for (int bus = 0; bus < kBuses; ++bus)
        c_.AUX_wahl[bus]->showCode((field(n, 14) >> auxShift(bus)) & 3);
    c_.txt_bez->setText(shownLabel(model_.bez_makro(n)));
}

void MacroEditor::aktion_einstellen() {
    const std::optional<int> action = list(1)->code();
    // No code, or one outside the fifteen actions, leaves the enabled states and the lists
    // unchanged.
    if (!action || *action < 0 || *action >= macro_actions::kCount)
        return;
    const macro_actions::Use& use = macro_actions::use(*action);
    auto on = [&](macro_actions::Part part) { return (use.enabled & part) != 0; };
    list(2)->setEnabled(on(macro_actions::Priority));
    list(3)->setEnabled(on(macro_actions::Parameter));
    c_.kontakt->setEnabled(on(macro_actions::Contact));
    list(5)->setEnabled(on(macro_actions::Duration));
    list(6)->setEnabled(on(macro_actions::Runs));
    for (QCheckBox* relay : c_.Check1)
        relay->setEnabled(on(macro_actions::Relays));
    list(8)->setEnabled(on(macro_actions::RelayTime));
    c_.Sprachalarm->setEnabled(on(macro_actions::VoiceAlarm));
    list(11)->setEnabled(on(macro_actions::Target));
    // Runs after list 11's enabled state is set, because the relay value depends on it.
    enableRelayValue();
    list(13)->setEnabled(on(macro_actions::Volume));
    for (CodeList* bus : c_.AUX_wahl)
        bus->setEnabled(on(macro_actions::Aux));
    // With Keep, list 3 and its caption stay as the previous action left them.
    if (use.parameterList != macro_actions::ParameterList::Keep)
        fillParameterList(use.parameterList, schedule_lists::parameterCaption(*action));
    // From the table, action 1 refills the volume list with 0..72 and actions 12 to 14 with 0..40.
    if (use.volumeSteps > 0)
        lautstaerke_liste(use.volumeSteps);
}

void MacroEditor::fillParameterList(macro_actions::ParameterList kind, const QString& caption) {
    // The audio zone list, 1 to 16, is built once and shared; every other kind, Signal included,
    // uses an entry list built in the constructor.
    static const QStringList audioZones = numberEntries(1, 16);
    const QStringList* entries = &signalEntries_;
    if (kind == macro_actions::ParameterList::Macro)
        entries = &macroEntries_;
    else if (kind == macro_actions::ParameterList::Text)
        entries = &textEntries_;
    else if (kind == macro_actions::ParameterList::AudioZone)
        entries = &audioZones;
    // Remembered so that takeOverLabel knows whether list 3 shows macro labels.
    parameterList_ = kind;
    list(3)->setEntries(*entries, WindowBuilder::kLabelChars);
    c_.captions[3]->setText(caption);
}

void MacroEditor::lautstaerke_liste(int steps) {
    list(13)->setEntries(numberEntries(0, steps), 3);
}

void MacroEditor::relais_wert_liste() {
    // List 11 codes are one above RelayType: code 1 is Zone, 2 Group, 3 NoTarget, and no code
    // gives -1, which falls to a list with one empty entry.
    const int type = list(11)->code().value_or(0) - 1;
    CodeList& values = *list(12);
    if (type == Zone)
        values.setEntries(zoneEntries_, WindowBuilder::kLabelChars);
    else if (type == Group)
        values.setEntries(groupEntries_, WindowBuilder::kLabelChars);
    else
        values.setEntries(type == NoTarget ? schedule_lists::noRelayValue() : QStringList{QString()},
                          WindowBuilder::kLabelChars);
    enableRelayValue();
    // The first entry is chosen, so a new relay type starts from a defined value and not from an
    // index into the old list.
    values.choose(0);
}

// Only zones and groups are chosen as a relay value, and only while the action has a target at all.
void MacroEditor::enableRelayValue() {
    const int type = list(11)->code().value_or(0) - 1;
    // A relay type with no code counts as -1 and keeps the value list disabled.
    list(12)->setEnabled(list(11)->isEnabled() && (type == Zone || type == Group));
}

void MacroEditor::markRelaysInUse() {
    for (int k = 1; k <= c_.Check1.size(); ++k) {
        QCheckBox& relay = *c_.Check1[k - 1];
        // The marks follow the system data, not this macro's relays, and are rechecked whenever
        // any field list is picked.
        if (model_.systemdaten(kRelayFunctionBase + k) != 0) {
            setWarningColour(relay, true);
            relay.setToolTip("Relais in den Systemdaten benutzt.");
        } else {
            relay.setToolTip(QString());
        }
    }
}

void MacroEditor::daten_aendern() {
    // Without a current macro, before any choice or after ma_loeschen, nothing is stored.
    if (!aktueller_makro_)
        return;
    const int n = *aktueller_makro_;
    // A list left without a choice (the volume after another action was picked) keeps its field.
    auto store = [&](int f, std::optional<int> value) {
        // Each field is one byte, so only values 0..255 are written.
        if (value && *value >= 0 && *value <= 255)
            field(n, f) = static_cast<std::uint8_t>(*value);
    };
    for (int f : {1, 2, 3, 5, 6, 8, 10, 11, 12, 13})
        store(f, list(f)->code());
    store(4, c_.kontakt->flag());
    store(7, bitsOf(c_.Check1));
    store(9, c_.Sprachalarm->flag());
    int aux = 0;
    for (int bus = 0; bus < kBuses; ++bus)
        aux |= c_.AUX_wahl[bus]->code().value_or(0) << auxShift(bus);
    store(14, aux);
    // The grid is redrawn after the label, so a changed action also shows or hides the row.
    takeOverLabel(n);
    ansicht_aktualisieren();
}

void MacroEditor::takeOverLabel(int n) {
    const QString text = c_.txt_bez->text();
    // When storeLabel returns false, the cached entries and the lists keep their old text.
    if (!storeLabel(model_.bez_makro(n), text))
        return;
    // Macro n is entry n - 1 here and in list 3, but item n in list 10 behind the no-follow-up
    // entry; list 3 is touched only while it lists macros.
    macroEntries_[n - 1] = text;
    list(10)->setItemText(n, text);
    if (parameterList_ == macro_actions::ParameterList::Macro)
        list(3)->setItemText(n - 1, text);
}

void MacroEditor::ma_loeschen() {
    if (!aktueller_makro_)
        return;
    // Only the action byte is cleared; the other bytes stay, but the grid hides the row because
    // action 0 means no macro.
    field(*aktueller_makro_, 1) = 0;
    ansicht_aktualisieren();
    // With no current macro, a later take-over does nothing until another macro is picked.
    aktueller_makro_.reset();
}

void MacroEditor::alle_loeschen() {
    // Every byte of every macro is zeroed; the macro labels in the label store are not touched.
    for (int m = 1; m <= layout::kMacros; ++m)
        for (int f = 1; f <= layout::kMacroBytes; ++f)
            field(m, f) = 0;
    ansicht_aktualisieren();
    showCurrentMacroAgain();
}

void MacroEditor::datei_waehlen() {
    // A load that reports false leaves grid and panel as they are.
    if (!table_file_commands::load(*this, model_, kFileFilter, macro_file::load, *c_.currentFile))
        return;
    ansicht_aktualisieren();
    showCurrentMacroAgain();
}

// The table changed under the panel: it shows the current macro as it is now, so that a take-over
// without an edit writes back these fields and not the ones shown before.
void MacroEditor::showCurrentMacroAgain() {
    if (aktueller_makro_)
        makro_anzeigen(*aktueller_makro_);
}

void MacroEditor::datei_speichern() {
    // Saves the model's makrodaten, so panel edits are included only once daten_aendern has stored
    // them.
    table_file_commands::save(*this, model_.programmpfad, kFileFilter, model_.makrodaten, macro_file::save,
                              *c_.currentFile);
}
