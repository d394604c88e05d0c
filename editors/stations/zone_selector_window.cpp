/*
 * Serves two dialogs with one class: 256 selectors in 8 columns, 16 rows per half, with only one
 * half of 128 visible at a time. A per-kind Differences record supplies texts, the first
 * system-data address, the entry list and the column spacing. The constructor places every control
 * at absolute twip positions converted to pixels and fixes the window size. It then shows the
 * first half and loads selector i from systemdaten(firstAddress + i). takeOver writes every
 * selector that has a code back to the same address, whichever half is visible, then accepts.
 */
#include "editors/stations/zone_selector_window.h"

#include "core/catalogue/station_lists.h"
#include "core/model/system_model.h"
#include "ui/code_list.h"
#include "ui/control_array.h"
#include "ui/list_entries.h"
#include "ui/twips.h"
#include "ui/warning_colour.h"
#include "ui/window_builder.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
// Positions in twips.
constexpr int kHeadingTop = 300;
constexpr int kLeftMargin = 900; // row labels, heading and the half switch
constexpr int kLabelWidth = 1100;
constexpr int kSelectorsLeft = 2000;
constexpr int kRowsTop = 1000;
constexpr int kRowPitch = 400;
// The last selector row starts at 1000 + 15 · 400 = 7000 twips, so the buttons sit a row's pitch
// below it.
constexpr int kButtonTop = 8000;
constexpr int kBottomMargin = 500;
constexpr int kMinimumChars = 3;

const QString kFirstHalfCaption = QStringLiteral("1-128 <> 129-256");
const QString kSecondHalfCaption = QStringLiteral("129-256 <> 1-128");

struct Texts {
    const char* objectName;
    const char* caption;
    const char* heading;
    const char* headingToolTip;
    const char* closeName;
};

// Horizontal places in twips; the rows are the same in both windows.
struct Columns {
    int pitch;
    int selectorWidth;
    int takeOverLeft;
    int closeLeft;
};

// What tells the two windows apart.
struct Differences {
    Texts texts;
    int firstAddress; // of zone or input 1
    // A function returning a static list, so each kind builds its entries once and shares them
    // across openings.
    const QStringList& (*entries)();
    Columns columns;
};

const QStringList& priorityEntries() {
    static const QStringList entries = numberEntries(0, 99);
    return entries;
}

const QStringList& macroEntries() {
    // The no-macro entry comes first, ahead of 1..255, so it sits at position 0.
    static const QStringList entries = station_lists::noInputMacro() + numberEntries(1, 255);
    return entries;
}

const Differences& differencesOf(SelectorWindowKind kind) {
    // Selector i maps to firstAddress + i: zone priorities use 30464..30719 and input assignments
    // 30208..30463, two adjacent 256-byte areas.
    static const Differences zonePriority{{"frm_prio_ls", "Prioritäten", "Priorität Lautsprecherbereiche",
                                           "Priorität = 0 -> Linie schaltet immer", "prio_abbruch"},
                                          30464,
                                          priorityEntries,
                                          {900, 800, 5200, 7700}};
    static const Differences inputAssignment{{"frm_eingangszuordnung", "Eingangszuordung",
                                              "Zuordnung  Makros / Eingänge (Amp Unit)", nullptr,
                                              "eingang_abbruch"},
                                             30208,
                                             macroEntries,
                                             {1000, 900, 6000, 8500}};
    // Any kind other than ZonePriority gets the input assignment settings.
    return kind == SelectorWindowKind::ZonePriority ? zonePriority : inputAssignment;
}

QPoint at(int leftTwips, int topTwips) {
    return QPoint(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

// The row of the half a selector or label stands in: zones 129.. take the places of zones 1...
int rowOnScreen(int row) {
    // Rows 16..31 of the second half land on rows 0..15; for example row 20 becomes 4.
    return row % ZoneSelectorWindow::kRowsPerHalf;
}

// Selector 8r + k of either half stands in row r, column k of the block.
void placeSelectors(const QList<CodeList*>& selectors, const Columns& columns) {
    // Every selector takes the first one's hinted height; the list must not be empty.
    const int height = selectors.first()->sizeHint().height();
    for (int i = 0; i < selectors.size(); ++i) {
        // Selector 135 gives i / 8 = 16, which is screen row 0, and column 7. It takes the place
        // of selector 7: left 2000 + 7 · pitch (8300 twips for zone priority), top 1000.
        const int row = rowOnScreen(i / ZoneSelectorWindow::kColumns);
        const int column = i % ZoneSelectorWindow::kColumns;
        selectors[i]->setGeometry(
            QRect(at(kSelectorsLeft + columns.pitch * column, kRowsTop + kRowPitch * row),
                  QSize(twipsToPixels(columns.selectorWidth), height)));
    }
}

// Label r names the zones or inputs of its row, in front of its selectors and as high as they are.
QList<QLabel*> rowLabels(const WindowBuilder& b, int height) {
    constexpr int columns = ZoneSelectorWindow::kColumns;
    // 256 / 8 = 32 labels. Label r reads "8r+1 - 8r+8": r = 16 gives "129 - 136", placed in row 0
    // beside selectors 128..135.
    return makeControlArray("lbl_zeile", ZoneSelectorWindow::kSelectors / columns, [&](int r) {
        QLabel* label = b.caption(QStringLiteral("%1 - %2").arg(columns * r + 1).arg(columns * r + columns));
        label->setGeometry(QRect(at(kLeftMargin, kRowsTop + kRowPitch * rowOnScreen(r)),
                                 QSize(twipsToPixels(kLabelWidth), height)));
        return label;
    });
}
} // namespace

ZoneSelectorWindow::ZoneSelectorWindow(SystemModel& model, SelectorWindowKind kind, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    const Differences& d = differencesOf(kind);
    firstAddress_ = d.firstAddress;
    setObjectName(d.texts.objectName);
    setWindowTitle(d.texts.caption);
    const WindowBuilder b(*this);

    QLabel* heading = b.title(d.texts.heading);
    // The heading's name follows the window's, for example "Label_frm_prio_ls".
    heading->setObjectName(QStringLiteral("Label_") + objectName());
    if (d.texts.headingToolTip)
        heading->setToolTip(d.texts.headingToolTip);
    heading->move(at(kLeftMargin, kHeadingTop));

    ls_prio_ = b.sharedLists("ls_prio", kSelectors, ListCoding::position(), d.entries(), kMinimumChars);
    placeSelectors(ls_prio_, d.columns);
    // The height is read after placeSelectors has set the geometry, so labels match the selectors'
    // actual height.
    lbl_zeile_ = rowLabels(b, ls_prio_.first()->height());

    // Created with the second-half caption to fix its width; showHalf(false) below sets the
    // caption actually shown first.
    bt_umschaltung_ = b.button("bt_umschaltung", kSecondHalfCaption);
    // As wide as its longer caption, so switching halves moves nothing.
    bt_umschaltung_->setFixedWidth(bt_umschaltung_->sizeHint().width());
    QPushButton* takeOverButton = b.button("daten_uebernehmen", "Übernehmen");
    QPushButton* closeButton = b.button(d.texts.closeName, "Abbruch Schließen");
    const std::pair<QPushButton*, int> buttons[] = {{bt_umschaltung_, kLeftMargin},
                                                    {takeOverButton, d.columns.takeOverLeft},
                                                    {closeButton, d.columns.closeLeft}};
    // The window's right edge is the furthest of the last selector (column 7), the heading and
    // each button, and the left margin is added again as the right margin.
    int right = std::max(ls_prio_.last()->geometry().right(), heading->geometry().right());
    for (const auto& [button, left] : buttons) {
        button->setGeometry(
            QRect(at(left, kButtonTop), button->sizeHint().expandedTo(button->minimumSize())));
        right = std::max(right, button->geometry().right());
    }
    // Height: the button top plus the bottom margin in pixels, plus the button's own height.
    setFixedSize(right + twipsToPixels(kLeftMargin),
                 twipsToPixels(kButtonTop + kBottomMargin) + bt_umschaltung_->height());

    // Each click flips between halves; secondHalf_ holds the half shown now.
    connect(bt_umschaltung_, &QPushButton::clicked, this, [this] { showHalf(!secondHalf_); });
    connect(takeOverButton, &QPushButton::clicked, this, &ZoneSelectorWindow::takeOver);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    showHalf(false);
    for (int i = 0; i < kSelectors; ++i)
        showValue(*ls_prio_[i], model_.systemdaten(firstAddress_ + i));
}

void ZoneSelectorWindow::showValue(CodeList& selector, int value) {
    // A value the list shows as an entry needs nothing more. Otherwise the selector turns red and
    // gets its own connection, made once per such selector at opening.
    if (selector.showCode(value))
        return;
    // The narrow selector cuts off the " ?" of a value it has no entry for, so it turns red for as
    // long as it shows that value.
    setWarningColour(selector, true);
    // After a pick the colour stays red only when the picked position is the list's last one.
    connect(&selector, &CodeList::picked, this,
            [&selector](int position) { setWarningColour(selector, position == selector.count() - 1); });
}

void ZoneSelectorWindow::showHalf(bool second) {
    secondHalf_ = second;
    // half is 128: selectors 0..127 and labels 0..15 show for the first half, the rest for the
    // second.
    const int half = kSelectors / 2;
    for (int i = 0; i < kSelectors; ++i)
        ls_prio_[i]->setVisible((i >= half) == second);
    for (int r = 0; r < lbl_zeile_.size(); ++r)
        lbl_zeile_[r]->setVisible((r >= kRowsPerHalf) == second);
    bt_umschaltung_->setText(second ? kSecondHalfCaption : kFirstHalfCaption);
}

void ZoneSelectorWindow::takeOver() {
    // A selector without a code leaves its stored byte unchanged; every other one is written,
    // including those of the hidden half.
    for (int i = 0; i < kSelectors; ++i)
        if (const std::optional<int> code = ls_prio_[i]->code())
            model_.systemdaten(firstAddress_ + i) = static_cast<std::uint8_t>(*code);
    accept();
}
