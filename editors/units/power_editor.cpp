/*
 * Edits one power unit at a time, 33 to 39, reading and writing its row of unit_daten through
 * field(), which always addresses model_.aktuelle_unit. showUnit switches that current unit and
 * fills the type, battery, output and version controls from its fields. takeOver writes type,
 * battery and outputs back and closes the window. reset puts a fixed set of values into the
 * current row and shows it again. Before writing, each action settles the typed entry of the unit
 * box through TypedEntryGuard, and take-over also settles the battery box.
 */
#include "editors/units/power_editor.h"

#include "core/catalogue/shown_texts.h"
#include "core/catalogue/unit_lists.h"
#include "core/model/system_model.h"
#include "ui/bit_set.h"
#include "ui/code_list.h"
#include "ui/list_entries.h"
#include "ui/typed_entry_guard.h"
#include "ui/window_builder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// This is the number of output check boxes, which are shown from and stored into field 15.
constexpr int kOutputs = 6;
// Battery codes above kLastBattery are replaced by kRepairedBattery when a unit is shown.
constexpr int kLastBattery = 4;
constexpr int kRepairedBattery = 3;

// Values "Zurücksetzen" writes, by field; the software revision (field 16) keeps its value.
constexpr std::pair<int, int> kResetValues[] = {{1, 0}, {2, 255}, {3, 255}, {15, 63}};
} // namespace

PowerEditor::PowerEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    buildWindow();
    showUnit(kFirstUnit);
}

void PowerEditor::buildWindow() {
    setObjectName("Power");
    setWindowTitle("Energieversorgung");
    const WindowBuilder b(*this);

    // The entries are 33..39 in order, so list position n - kFirstUnit is unit n.
    unitid_PU_ = b.list("unitid_PU", ListCoding::numberShown(), numberEntries(kFirstUnit, kLastUnit), 4);
    unitGuard_ = new TypedEntryGuard(*unitid_PU_);
    pu_typ_ = b.list("pu_typ", ListCoding::codes(unit_lists::powerUnitTypeCodes()),
                     unit_lists::powerUnitTypes(), 10);
    RI_Wert_ = b.list("RI_Wert", ListCoding::positionPlusOne(), unit_lists::batteryTypes(), 7);
    batteryGuard_ = new TypedEntryGuard(*RI_Wert_);
    // The box starts as "-": that, or an empty box, is no battery chosen and stored as 0.
    batteryGuard_->acceptAsNone("-");
    Check1_ = b.checkBoxes("Check1", kOutputs);
    LB_Version_ = b.namedCaption("LB_Version", QString());

    auto* fields = new QGridLayout;
    fields->addWidget(b.caption("Adresse :"), 0, 0);
    fields->addWidget(unitid_PU_, 0, 1);
    fields->addWidget(b.caption("Typ :"), 1, 0);
    fields->addWidget(pu_typ_, 1, 1);
    fields->addWidget(b.caption("Akku Typ:"), 2, 0);
    fields->addWidget(RI_Wert_, 2, 1);
    fields->setColumnStretch(2, 1);

    auto* outputs = new QGroupBox("aktive Ausgänge", this);
    auto* outputGrid = new QGridLayout(outputs);
    for (int k = 0; k < kOutputs; ++k) {
        outputGrid->addWidget(b.caption(QString::number(k + 1)), 0, k, Qt::AlignHCenter);
        outputGrid->addWidget(Check1_[k], 1, k, Qt::AlignHCenter);
    }

    QPushButton* reset = b.button("bt_zuruecksetzen", "Zurücksetzen");
    QPushButton* close = b.button("Command1", "Abbruch Schließen");
    QPushButton* takeOver = b.button("pu_uebernahme", "Übernehmen");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LB_Version_);
    buttons->addStretch();
    buttons->addWidget(reset);
    buttons->addWidget(close);
    buttons->addWidget(takeOver);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(b.title("Power Unit"));
    layout->addLayout(fields);
    layout->addWidget(outputs);
    layout->addLayout(buttons);

    // A typed text that names no unit gives no code, and the shown unit then stays as it is.
    connect(unitid_PU_, &CodeList::picked, this, [this] {
        if (const std::optional<int> unit = unitid_PU_->code())
            showUnit(*unit);
    });
    connect(takeOver, &QPushButton::clicked, this, &PowerEditor::takeOver);
    connect(reset, &QPushButton::clicked, this, &PowerEditor::reset);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

std::int16_t& PowerEditor::field(int j) {
    return model_.unit_daten(model_.aktuelle_unit, j);
}

void PowerEditor::showUnit(int n) {
    // This is set first because every field() call below reads the row of this unit.
    model_.aktuelle_unit = n;
    unitid_PU_->setCurrentIndex(n - kFirstUnit);
    pu_typ_->showCode(field(1));
    // The repair is written into the model itself, so merely showing a unit can change its battery
    // code.
    if (field(2) > kLastBattery)
        field(2) = kRepairedBattery;
    RI_Wert_->showCode(field(2));
    showBits(Check1_, field(15));
    LB_Version_->setText(shown_texts::softwareVersion(field(16)));
}

void PowerEditor::takeOver() {
    // Both boxes must settle; because || stops at the first false, the battery box is not settled
    // when the unit box already fails.
    if (!unitGuard_->settle() || !batteryGuard_->settle())
        return;
    field(1) = static_cast<std::int16_t>(*pu_typ_->code());
    field(2) = static_cast<std::int16_t>(*RI_Wert_->code());
    // Field 3 is cleared on every take-over, whatever it held.
    field(3) = 0;
    field(15) = static_cast<std::int16_t>(bitsOf(Check1_, field(15)));
    accept();
}

void PowerEditor::reset() {
    // Only the unit box is settled, because the battery field is overwritten anyway.
    if (!unitGuard_->settle())
        return;
    for (const auto& [j, value] : kResetValues)
        field(j) = static_cast<std::int16_t>(value);
    // Showing the unit again also repairs field 2: the 255 just written exceeds kLastBattery, so
    // showUnit stores 3.
    showUnit(model_.aktuelle_unit);
}
