/*
 * Edits the model's weekly switching-time table through a sorted grid and one set of entry fields.
 * showGrid sorts the table before drawing it, so an entry's number can change. current_ holds the
 * entry being edited. Each command that writes an entry redraws and then ends editing, so no
 * command acts on a number that has moved. Clicking a row number edits that entry, and neu takes
 * the first free one.
 */
#include "editors/schedules/switching_time_editor.h"

#include "core/decoding/switching_time_order.h"
#include "core/files/switching_time_export.h"
#include "core/files/switching_time_file.h"
#include "core/model/image_layout.h"
#include "core/model/system_model.h"
#include "editors/schedules/table_file_commands.h"
#include "ui/bit_set.h"
#include "ui/code_list.h"
#include "ui/grid_columns.h"
#include "ui/grid_table.h"
#include "ui/list_entries.h"
#include "ui/take_over_steps.h"
#include "ui/user_prompts.h"
#include "ui/window_builder.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kEntries = layout::kSwitchingTimes;
constexpr int kWorkdays = 5;
constexpr int kRowTwips = 300;
// Columns 3 to 9 show bits 0 to 6 of field 3. A value of 5 (binary 101) shows 1 under Mo and Mi
// and 0 under the other days.
constexpr int kWeekdayColumn = 3; // Monday; Sunday in 9
constexpr int kMacroColumn = 10;
const QString kFileFilter = QStringLiteral("Zeiten (*.gong)");
const QString kNoEntry = QStringLiteral("Kein Eintrag ausgewählt!");
} // namespace

SwitchingTimeEditor::SwitchingTimeEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , c_(buildSwitchingTimeWindow(*this)) {
    // Position p of the macro list stands for macro p + 1, drawn from the labels of macros 1 to
    // kMacros.
    c_.macro->setEntries(labelEntries(model.bezeichnungen, LabelKind::Makro, 1, layout::kMacros),
                         WindowBuilder::kLabelChars);
    connectReactions();
    // The entry fields stay disabled until a row is clicked or neu runs.
    endEditing();
    showGrid();
}

void SwitchingTimeEditor::connectReactions() {
    // Row e of the grid shows entry e, so the clicked row number is the entry number.
    onRowNumberClicked(*c_.grid_gong, *this, [this](int row) { editEntry(row); });
    connect(c_.bt_neu, &QPushButton::clicked, this, &SwitchingTimeEditor::neu);
    connect(c_.daten_aendern, &QPushButton::clicked, this, &SwitchingTimeEditor::uebernehmen);
    connect(c_.br_loeschen, &QPushButton::clicked, this, &SwitchingTimeEditor::loeschen);
    connect(c_.bt_alle_loeschen, &QPushButton::clicked, this, &SwitchingTimeEditor::alleLoeschen);
    connect(c_.WTage, &QPushButton::clicked, this, &SwitchingTimeEditor::wochentage);
    connect(c_.datei_waehlen, &QPushButton::clicked, this, &SwitchingTimeEditor::dateiWaehlen);
    connect(c_.datei_speichern, &QPushButton::clicked, this, &SwitchingTimeEditor::dateiSpeichern);
    connect(c_.xls_schreiben, &QPushButton::clicked, this, &SwitchingTimeEditor::excelExport);
    connect(c_.beende_schaltzeiten, &QPushButton::clicked, this, &QDialog::reject);
}

std::uint8_t& SwitchingTimeEditor::field(int e, int f) {
    return model_.gongzeiten(e, f);
}

void SwitchingTimeEditor::showGrid() {
    switching_time_order::sortByTimeOfDay(model_.gongzeiten);
    GridTable& grid = *c_.grid_gong;
    for (int e = 1; e <= kEntries; ++e) {
        grid.setText(e, 0, QString::number(e));
        const bool free = switching_time_order::isFree(model_.gongzeiten, e);
        // A free entry keeps its row at height 0, which hides it; its other cells are not
        // rewritten.
        grid.setRowHeightTwips(e, free ? 0 : kRowTwips);
        if (free)
            continue;
        grid.setText(e, 1, QString::number(field(e, 1)));
        grid.setText(e, 2, QString::number(field(e, 2)));
        for (int day = 0; day < c_.Check1.size(); ++day)
            grid.setText(e, kWeekdayColumn + day, QString::number((field(e, 3) >> day) & 1));
        const int macro = field(e, 4);
        // A field 4 value of 0 means no macro and leaves the cell empty.
        grid.setText(e, kMacroColumn, macro == 0 ? QString() : shownLabel(model_.bez_makro(macro)));
    }
}

void SwitchingTimeEditor::setEditing(std::optional<int> e) {
    for (QWidget* control : c_.editing)
        control->setEnabled(e.has_value());
    current_ = e;
}

void SwitchingTimeEditor::editEntry(int e) {
    setEditing(e);
    c_.hour->showCode(field(e, 1));
    c_.minute->showCode(field(e, 2));
    showBits(c_.Check1, field(e, 3));
    c_.macro->showCode(field(e, 4));
}

// After a take-over or delete the sorted table no longer has the edited entry under its number: the
// commands that act on the current entry wait for the next choice.
void SwitchingTimeEditor::endEditing() {
    setEditing(std::nullopt);
    c_.grid_gong->setCurrentRow(-1);
}

void SwitchingTimeEditor::neu() {
    // Takes the lowest-numbered free entry. The entry stays free in the model until Übernehmen
    // writes it.
    int e = 1;
    while (e <= kEntries && !switching_time_order::isFree(model_.gongzeiten, e))
        ++e;
    if (e > kEntries) {
        prompts().message(this, "Kein freie Platz vorhanden.");
        return;
    }
    setEditing(e);
    c_.hour->showCode(0);
    c_.minute->showCode(0);
    showBits(c_.Check1, 0);
    c_.macro->choose(0);
}

void SwitchingTimeEditor::uebernehmen() {
    if (!current_)
        return;
    // When the macro list has no chosen entry, nothing is written and the entry stays in editing.
    if (c_.macro->currentIndex() < 0) {
        prompts().message(this, kNoEntry);
        return;
    }
    const int e = *current_;
    // "keine" is no hour: the hour keeps its value and the other fields are still taken over.
    TakeOverSteps steps(*this, QStringLiteral("Daten ändern - Fehler Nr.: 13"));
    steps.store(field(e, 1), c_.hour->code());
    steps.store(field(e, 2), c_.minute->code());
    // bitsOf gets the stored byte as well as the day boxes.
    steps.store(field(e, 3), bitsOf(c_.Check1, field(e, 3)));
    steps.store(field(e, 4), c_.macro->code());
    // Redrawing sorts the table again, so editing ends only after it.
    showGrid();
    endEditing();
}

void SwitchingTimeEditor::loeschen() {
    if (!current_)
        return;
    // Unlike Übernehmen, a missing macro choice here still ends editing.
    if (c_.macro->currentIndex() < 0) {
        prompts().message(this, kNoEntry);
    } else {
        switching_time_order::setFree(model_.gongzeiten, *current_);
        showGrid();
    }
    endEditing();
}

void SwitchingTimeEditor::alleLoeschen() {
    // Frees every entry at once, with no question, and leaves current_ as it was.
    for (int e = 1; e <= kEntries; ++e)
        switching_time_order::setFree(model_.gongzeiten, e);
    showGrid();
}

void SwitchingTimeEditor::wochentage() {
    // Toggles the first five boxes, Monday to Friday: a ticked weekday becomes unticked, and
    // Saturday and Sunday keep their state.
    for (int k = 0; k < kWorkdays; ++k)
        c_.Check1[k]->setChecked(!c_.Check1[k]->isChecked());
}

void SwitchingTimeEditor::dateiWaehlen() {
    // A cancelled dialog or a refused file returns here and keeps the editing state; only a loaded
    // file ends editing and redraws.
    if (!table_file_commands::load(*this, model_, kFileFilter, switching_time_file::load, *c_.currentFile))
        return;
    endEditing();
    showGrid();
}

void SwitchingTimeEditor::dateiSpeichern() {
    table_file_commands::save(*this, model_.programmpfad, kFileFilter, model_.gongzeiten,
                              switching_time_file::save, *c_.currentFile);
}

void SwitchingTimeEditor::excelExport() {
    // Always writes tt.xlsx in the program folder without a file dialog, and shows any failure
    // text that comes back.
    const QString path = QDir(model_.programmpfad).filePath(QStringLiteral("tt.xlsx"));
    if (const std::optional<QString> failure = exportSwitchingTimes(model_, path))
        prompts().message(this, *failure);
}
