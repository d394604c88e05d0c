/*
 * Lists the measured values of the circuits in a grid and lets the user change one circuit's
 * tolerance at a time in the model's messwerte. fillList rewrites all cells from circuit_table and
 * hides rows whose record is not to be shown; it runs at construction, after each good
 * measured-values answer from the session, and after every accepted tolerance. A click on a
 * circuit name (choose) puts its record number into the hidden box and its stored tolerance into
 * the edit box; takeOver checks that box and writes it back. The menu starts the session's read
 * and send transfers and exports the shown circuits as CSV.
 */
#include "editors/measure/measure_window.h"

#include "core/decoding/circuit_table.h"
#include "core/files/csv_text.h"
#include "core/files/whole_file.h"
#include "core/model/system_model.h"
#include "core/protocol/frames.h"
#include "core/protocol/protocol_session.h"
#include "ui/control_array.h"
#include "ui/file_dialogs.h"
#include "ui/grid_column_fit.h"
#include "ui/grid_table.h"
#include "ui/twips.h"
#include "ui/user_prompts.h"
#include "ui/window_builder.h"
#include "ui/window_menu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kColumnWidths[circuit_table::kColumns] = {1000, 1000, 1000, 1000, 1000, 1200, 2250, 0};
// Columns 0 up to the power column are centred; the rest keep the grid's default alignment.
constexpr int kLastCentredColumn = circuit_table::kPowerColumn;
// The grid is 8750 twips wide: its columns and this room for the frame and the vertical scroll bar.
constexpr int kGridMarginTwips = 300;
constexpr int kGridHeightTwips = 7500;
constexpr int kHeadingHeight = 500;
constexpr int kRowHeight = 300;
constexpr int kFontPoints = 10;
constexpr int kLargestTolerance = 255;
const QString kCsvFilter = QStringLiteral("Messwerte (*.csv)");

enum TextBox { kRecordBox = 0, kToleranceBox = 1, kCircuitBox = 2 };
} // namespace

MeasureWindow::MeasureWindow(SystemModel& model, ProtocolSession& session, QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , session_(session) {
    buildWindow();
    fillList();
    // A read started here is what the user wants to see: the list follows a good answer at once.
    connect(&session_.events(), &ProtocolEvents::responseReceived, this, [this](int code, bool good) {
        // Failed answers and answers to other commands leave the list as it is.
        if (good && code == frames::befehl_messwerte)
            fillList();
    });
}

void MeasureWindow::buildWindow() {
    setObjectName("Messwerte_Toleranzen");
    setWindowTitle("Messwerte und Toleranzen");
    const WindowBuilder b(*this);

    grid_mess_ = new GridTable(circuit_table::kRows + 1, circuit_table::kColumns,
                               GridTable::FirstColumn::Headings, this);
    grid_mess_->setObjectName("grid_mess");
    grid_mess_->setPointSize(kFontPoints);
    grid_mess_->setMinimumHeight(twipsToPixels(kGridHeightTwips));
    setUpGrid();

    // Three edit boxes indexed by TextBox: the record box is hidden and the circuit box is
    // read-only, so only the tolerance can be typed.
    Text1_ = makeControlArray("Text1", 3, [this](int) { return new QLineEdit(this); });
    Text1_[kRecordBox]->hide();
    Text1_[kCircuitBox]->setReadOnly(true);
    QPushButton* takeOver = b.button("bt_aendern", "Übernehmen");
    QPushButton* close = b.button("beende_makro", "Abbruch / Schliessen");

    auto* side = new QVBoxLayout;
    side->addWidget(b.caption("Linie:"));
    side->addWidget(Text1_[kCircuitBox]);
    side->addWidget(b.caption("Toleranz:"));
    side->addWidget(Text1_[kToleranceBox]);
    side->addWidget(takeOver);
    side->addStretch();
    side->addWidget(close);

    auto* body = new QHBoxLayout;
    body->addWidget(grid_mess_);
    body->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    buildMenu(*layout);
    layout->addWidget(b.title("Messwerte und Toleranzen"));
    layout->addLayout(body);

    connect(grid_mess_, &GridTable::clicked, this, &MeasureWindow::choose);
    connect(takeOver, &QPushButton::clicked, this, &MeasureWindow::takeOver);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void MeasureWindow::buildMenu(QLayout& layout) {
    QMenu* data = addNamedMenu(*addMenuBar(*this, layout), "Menu_Messwerte_Toleranzen", "Daten");
    connect(addNamedEntry(*data, "Action_Messwerte_Toleranzen_Einlesen", "Einlesen"), &QAction::triggered,
            this, [this] { session_.transfers().requestMeasuredValues(); });
    connect(addNamedEntry(*data, "Action_Messwerte_Toleranzen_Senden", "Toleranzen senden"),
            &QAction::triggered, this, [this] { session_.transfers().sendTolerances(); });
    connect(addNamedEntry(*data, "Action_Messwerte_Toleranzen_Speichern", "Speichern"), &QAction::triggered,
            this, &MeasureWindow::exportCircuits);
}

void MeasureWindow::setUpGrid() {
    for (int c = 0; c < circuit_table::kColumns; ++c) {
        if (c <= kLastCentredColumn)
            grid_mess_->setColumnAlignment(c, Qt::AlignCenter);
        grid_mess_->setText(0, c, circuit_table::headings().at(c));
    }
    grid_mess_->setRowHeightTwips(0, kHeadingHeight);
}

void MeasureWindow::fillList() {
    // Data rows start at 1 under the heading row. Every cell is rewritten each time, and rows that
    // isShown rejects get height 0 but keep their text.
    for (int row = 1; row <= circuit_table::kRows; ++row) {
        const QStringList cells = circuit_table::rowCells(model_, row);
        for (int c = 0; c < circuit_table::kColumns; ++c)
            grid_mess_->setText(row, c, cells.at(c));
        // Visibility is judged on the record behind the row, as recordOfRow maps it, not on the
        // row number itself.
        const bool shown = circuit_table::isShown(model_.messwerte, circuit_table::recordOfRow(row));
        grid_mess_->setRowHeightTwips(row, shown ? kRowHeight : 0);
    }
    const int width = setColumnWidthsFittingText(*grid_mess_, kColumnWidths);
    // A fixed width, recomputed after every fill: the grid is exactly its columns plus the margin.
    grid_mess_->setFixedWidth(twipsToPixels(width + kGridMarginTwips));
}

void MeasureWindow::choose(int row, int column) {
    // Only clicks on the circuit column of a visible data row count; clicks on the heading row or
    // elsewhere leave the boxes with the last choice.
    if (column != circuit_table::kCircuitColumn || row < 1 || !grid_mess_->isRowShown(row))
        return;
    // The grid's record column decides which messwerte record takeOver will edit later.
    const QString record = grid_mess_->text(row, circuit_table::kRecordColumn);
    Text1_[kRecordBox]->setText(record);
    Text1_[kCircuitBox]->setText(grid_mess_->text(row, circuit_table::kCircuitColumn));
    // The tolerance comes from the model, not from the grid, so it is the stored value at the
    // moment of the click.
    Text1_[kToleranceBox]->setText(
        QString::number(model_.messwerte(record.toInt(), circuit_table::kTolerance, 1)));
}

void MeasureWindow::takeOver() {
    const QString typed = Text1_[kToleranceBox]->text().trimmed();
    // An empty tolerance box is ignored without a message.
    if (typed.isEmpty())
        return;
    bool chosen = false;
    // The hidden record box stays empty until a circuit has been chosen, so toInt fails and the
    // user is asked to choose one first.
    const int k = Text1_[kRecordBox]->text().toInt(&chosen);
    if (!chosen) {
        prompts().message(this, QStringLiteral("Bitte zuerst einen Kreis in der Spalte „Kreis“ wählen."));
        return;
    }
    bool whole = false;
    const int tolerance = typed.toInt(&whole);
    // Text such as 12.5, -1 or 300 is rejected, while 0 and 255 pass; in this range the int16 cast
    // below keeps the value.
    if (!whole || tolerance < 0 || tolerance > kLargestTolerance) {
        prompts().message(this, QStringLiteral("Die Toleranz muss eine ganze Zahl von 0 bis 255 sein."));
        return;
    }
    model_.messwerte(k, circuit_table::kTolerance, 1) = static_cast<std::int16_t>(tolerance);
    // The list is rebuilt so the grid shows the new tolerance; nothing reaches the central unit
    // until "Toleranzen senden" is used.
    fillList();
}

void MeasureWindow::exportCircuits() {
    const QString path = prompts().saveFileName(this, file_dialogs::kTitle, model_.programmpfad, kCsvFilter);
    // Cancelling the dialog writes nothing and shows no message.
    if (path.isEmpty())
        return;
    // Only the circuits that shownCircuits returns are exported, as CSV text with a byte order
    // mark.
    const QByteArray csv = csv_text::format(circuit_table::shownCircuits(model_), csv_text::Bom::With);
    if (const std::optional<FileSaveError> failure = saveWholeFile(path, csv))
        prompts().message(this, file_dialogs::saveErrorText(failure->number));
}
