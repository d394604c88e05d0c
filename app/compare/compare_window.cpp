/*
 * Shows the differences between the current data and another side, both described by a Comparison,
 * in a row list with a window filter. compare runs comparison_.compare on a packed image of the
 * current data. fillWindowChoice builds the filter entries from runs of equal window ids in
 * differences_, and showDifferences builds the visible rows together with shown_, whose index
 * matches the list's row index. saveCsv and openField both read shown_, so they follow the current
 * filter. After an editor opened from a row closes, the current data are packed again and the
 * whole comparison runs again.
 */
#include "app/compare/compare_window.h"

#include "app/compare/record_choice.h"
#include "app/editor_registry.h"
#include "app/main_window.h"
#include "core/catalogue/difference_table.h"
#include "core/files/csv_text.h"
#include "core/files/whole_file.h"
#include "ui/code_list.h"
#include "ui/file_dialogs.h"
#include "ui/text_row_list.h"
#include "ui/twips.h"
#include "ui/user_prompts.h"
#include "ui/window_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {
using namespace difference_table;

// Widths in twips, one for each difference-table column. Their sum, 14800, plus 400 sets the
// list's minimum width of 15200 twips.
constexpr int kColumnTwips[kColumns] = {2100, 1300, 3300, 1500, 3300, 3300};
constexpr int kListHeightTwips = 7500;
const QString kAllWindows = QStringLiteral("Alle Fenster");
// The width in characters given both when the choice list is created and when its entries are
// replaced.
constexpr int kChoiceChars = 30;
const QString kCsvFilter = QStringLiteral("Vergleich (*.csv)");

// The editor windows that start transfers get the main window's session.
ProtocolSession* sessionOf(QWidget* widget) {
    // Walks up the parent chain, so the session is found whenever this dialog sits under the main
    // window. Without a main window, editors get a null session.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* main = qobject_cast<MainWindow*>(w))
            return &main->session();
    return nullptr;
}
} // namespace

CompareWindow::CompareWindow(SystemModel& model, const SystemImage& current, Comparison comparison,
                             QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , comparison_(std::move(comparison)) {
    buildWindow();
    // Runs after buildWindow because compare fills the widgets that buildWindow creates.
    compare(current);
}

void CompareWindow::buildWindow() {
    setObjectName(QStringLiteral("Vergleich"));
    setWindowTitle(QStringLiteral("Vergleich"));
    const WindowBuilder b(*this);

    QLabel* note = b.namedCaption(QStringLiteral("Label_Vergleich_Hinweis"), comparison_.note);
    note->setWordWrap(true);
    // An empty note is hidden so it takes no room.
    note->setVisible(!comparison_.note.isEmpty());
    windowChoice_ =
        b.list(QStringLiteral("List_Vergleich_Fenster"), ListCoding::position(), {kAllWindows}, kChoiceChars);
    count_ = b.namedCaption(QStringLiteral("Label_Vergleich_Anzahl"), QString());
    list_ = new TextRowList(headings(comparison_.currentSource, comparison_.otherSource), this);
    list_->setObjectName(QStringLiteral("Grid_Vergleich"));
    int width = 0;
    for (int c = 0; c < kColumns; ++c) {
        list_->setColumnWidthTwips(c, kColumnTwips[c]);
        width += kColumnTwips[c];
    }
    list_->setMinimumSize(twipsToPixels(width + 400), twipsToPixels(kListHeightTwips));
    // The note wraps; the window keeps room for every line it takes as wide as the list.
    if (!comparison_.note.isEmpty())
        note->setMinimumHeight(note->heightForWidth(list_->minimumWidth()));
    QPushButton* csv = b.button(QStringLiteral("Button_Vergleich_CSV"), QStringLiteral("Als CSV speichern"));
    QPushButton* close = b.button(QStringLiteral("Button_Vergleich_Schliessen"), QStringLiteral("Schließen"));

    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(b.caption(QStringLiteral("Fenster:")));
    choiceRow->addWidget(windowChoice_);
    choiceRow->addStretch();
    choiceRow->addWidget(count_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(csv);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(b.title(QStringLiteral("Vergleich")));
    layout->addWidget(note);
    layout->addLayout(choiceRow);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // Each pick reruns showDifferences, which reads the new choice through chosenWindow.
    connect(windowChoice_, &CodeList::picked, this, &CompareWindow::showDifferences);
    connect(list_, &TextRowList::doubleClicked, this, &CompareWindow::openField);
    connect(csv, &QPushButton::clicked, this, &CompareWindow::saveCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void CompareWindow::compare(const SystemImage& current) {
    differences_ = comparison_.compare(current);
    fillWindowChoice();
    showDifferences();
}

void CompareWindow::fillWindowChoice() {
    // The window chosen before stays chosen while it still has differences.
    const CatalogueWindowId* before = chosenWindow();
    const bool keep = before != nullptr;
    // NichtBelegt only fills kept when nothing was chosen, and keep then prevents it from being
    // used.
    const CatalogueWindowId kept = keep ? *before : CatalogueWindowId::NichtBelegt;
    windows_.clear();
    QStringList entries{kAllWindows};
    // Walks differences_ in runs: consecutive entries with one window id become one entry,
    // labelled with their count. For example, three differences in window A followed by two in B
    // give "A (3)" and "B (2)". Only consecutive entries are grouped.
    for (std::size_t d = 0; d < differences_.size();) {
        const CatalogueWindow& window = differences_[d].entry->window();
        std::size_t next = d;
        while (next < differences_.size() && differences_[next].entry->window().id == window.id)
            ++next;
        windows_.push_back(window.id);
        entries << QStringLiteral("%1 (%2)").arg(window.caption).arg(next - d);
        d = next;
    }
    // Blocks the list's signals while its entries and index are replaced, so nothing reaches
    // showDifferences with a half-built state; compare calls it explicitly next.
    const QSignalBlocker quiet(windowChoice_);
    windowChoice_->setEntries(entries, kChoiceChars);
    const auto found = std::find(windows_.begin(), windows_.end(), kept);
    // Index 0 is "Alle Fenster", and the window at windows_[i] sits at list index i + 1. A kept
    // window that no longer has differences is not found, and the choice falls back to 0.
    windowChoice_->setCurrentIndex(
        keep && found != windows_.end() ? static_cast<int>(found - windows_.begin()) + 1 : 0);
}

const CatalogueWindowId* CompareWindow::chosenWindow() const {
    const int choice = windowChoice_->currentIndex();
    // Index 0, or any index past windows_, means no filter and returns null. The pointer points
    // into windows_ and is valid only until windows_ is next cleared.
    return choice >= 1 && choice <= static_cast<int>(windows_.size())
               ? &windows_[static_cast<std::size_t>(choice - 1)]
               : nullptr;
}

void CompareWindow::showDifferences() {
    const CatalogueWindowId* only = chosenWindow();
    shown_.clear();
    QList<QStringList> rows;
    const CatalogueEntry* previous = nullptr;
    for (const Difference& difference : differences_) {
        const CatalogueEntry& entry = *difference.entry;
        if (only && entry.window().id != *only)
            continue;
        shown_.push_back(&difference);
        // A window and a record are named once, at the top of their group.
        QStringList cells = row(difference);
        // A record cell is cleared only within the same window, so a record with the same value in
        // a new window keeps its name.
        const bool sameWindow = previous && previous->window().id == entry.window().id;
        if (sameWindow)
            cells[kWindow].clear();
        if (sameWindow && previous->record() == entry.record())
            cells[kRecord].clear();
        rows << cells;
        previous = &entry;
    }
    list_->setRows(std::move(rows));
    // With no difference at all, the comparison's own text is shown. The "x von y" form appears
    // only when a filter is set and there is more than one difference; for example, a filter
    // showing 2 of 5 reads "2 von 5 Unterschieden". Otherwise countText gives the total.
    if (differences_.empty())
        count_->setText(comparison_.noDifferences);
    else if (only && differences_.size() > 1)
        count_->setText(
            QStringLiteral("%1 von %2 Unterschieden").arg(shown_.size()).arg(differences_.size()));
    else
        count_->setText(countText(differences_.size()));
}

void CompareWindow::saveCsv() {
    const QString path = prompts().saveFileName(this, file_dialogs::kTitle, model_.programmpfad, kCsvFilter);
    if (path.isEmpty())
        return;
    // The CSV holds the heading row and the rows currently shown, with every cell filled: unlike
    // in the list, window and record names are not blanked in follow-on rows.
    QList<QStringList> rows{headings(comparison_.currentSource, comparison_.otherSource)};
    for (const Difference* difference : shown_)
        rows << row(*difference);
    if (const std::optional<FileSaveError> failure =
            saveWholeFile(path, csv_text::format(rows, csv_text::Bom::With)))
        prompts().message(this, file_dialogs::saveErrorText(failure->number) + QLatin1Char('\n') +
                                    saveErrorReason(*failure));
}

void CompareWindow::openField(int row) {
    // row indexes shown_ directly, because setRows received the rows in the same order.
    const CatalogueEntry& entry = *shown_.at(static_cast<std::size_t>(row))->entry;
    const EditorEntry* editor = editorEntryOf(entry.window().objectName);
    if (!editor) {
        prompts().message(this, QStringLiteral("Diese Adressen zeigt kein Fenster."));
        return;
    }
    EditorContext context{this, model_, sessionOf(this)};
    // When the entry names a record, chooseRecord selects it in the editor window before the
    // window is shown.
    if (const std::optional<int> record = entry.recordChoice())
        context.beforeShow = [number = *record](QDialog& window) { chooseRecord(window, number); };
    editor->open(context);
    // What was taken over there is part of the current data now.
    if (const std::optional<SystemImage> current = currentImage(this, model_))
        compare(*current);
}
