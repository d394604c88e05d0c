#include "editors/stations/ksxfw_editor.h"

#include "core/catalogue/shown_texts.h"
#include "core/model/labels.h"
#include "core/model/system_model.h"
#include "editors/stations/ksxfw_station_types.h"
#include "ui/bit_set.h"
#include "ui/code_list.h"
#include "ui/show_steps.h"
#include "ui/take_over_steps.h"
#include "ui/typed_entry_guard.h"
#include "ui/user_prompts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kColumns = 32;
constexpr int kFirstLabel = KsxfwEditor::kFirstStation - 1; // station 44 has label 1
constexpr int kAlarmAreaKey = 2;                            // key 3 is the FES's alarm-area key
constexpr int kLastKnownKeyType = 5;                        // "Generalruf"; 3 and 4 come without a message
const QString kMessage = QStringLiteral("KSXFW");

// What "Zurücksetzen" writes into the columns that are not 0.
constexpr std::pair<int, int> kResetValues[] = {{5, 1}, {6, 68}, {7, 68}};
} // namespace

KsxfwEditor::KsxfwEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , c_(buildKsxfwWindow(*this, model.bezeichnungen))
    , keyValues_(model.bezeichnungen)
    , stationGuard_(new TypedEntryGuard(*c_.KSX_id)) {
    makeListsEditable();
    connectReactions();
    KSX_Daten_setzen(kFirstStation);
}

void KsxfwEditor::makeListsEditable() {
    for (CodeList* list : {c_.laut_pilot, c_.laut_aux, c_.dauer_vorsignal, c_.warnsignal, c_.V_warnsignal,
                           c_.raeumungssignal, c_.V_raeumungssignal})
        new TypedEntryGuard(*list);
    for (int k = 0; k < kKeys; ++k) {
        new TypedEntryGuard(*c_.tasten_typ[k]);
        new TypedEntryGuard(*c_.tast_wert[k]);
    }
}

void KsxfwEditor::connectReactions() {
    connectStationHead(
        *this, c_, kFirstStation, kLastStation, [this](int id) { KSX_Daten_setzen(id); },
        [this] { daten_uebernehmen(); }, [this] { zuruecksetzen(); });
    connect(c_.GID, &CodeList::picked, this, &KsxfwEditor::typ_ansicht_setzen);
    for (int k = 0; k < kKeys; ++k)
        connect(c_.tasten_typ[k], &CodeList::picked, this, [this, k] { keyTypeChosen(k); });
}

std::int16_t& KsxfwEditor::column(int j) {
    return model_.unit_daten(station_, j);
}

void KsxfwEditor::KSX_Daten_setzen(int id) {
    station_ = id;
    c_.KSX_id->setCurrentIndex(id - kFirstStation);
    const int code = column(1);
    // A code past every type is no fire-brigade station: its number says so once, and the fields
    // are shown without a message each.
    const bool fireStation = code <= kFesCode;
    if (!fireStation)
        prompts().message(this, QString::number(code));
    ShowSteps steps(*this, kMessage, fireStation);
    c_.GID->showCode(code);
    showPriority(c_, column(2), steps);
    // Both groups are filled from this row, also the one its type hides, so that a take-over after
    // picking another type stores this station's values, never those of the station shown before.
    // They share lists (volumes, function bits, the third key), so the columns of the type shown
    // come last; "keine" and codes without a type entry end with the KSXFW columns, which a reset
    // station holds. Only the type shown reports values its lists cannot show.
    ShowSteps otherType(*this, kMessage, false);
    if (code == kFesCode) {
        showKsxfwColumns(otherType);
        showFesColumns(steps);
    } else {
        showFesColumns(otherType);
        showKsxfwColumns(code == kKsxfwCode ? steps : otherType);
    }
    c_.LB_Version->setText(shown_texts::softwareVersion(column(10)));
    c_.txt_bez->setText(shownLabel(model_.bez_ksxfw(id - kFirstLabel)));
}

void KsxfwEditor::showKsxfwColumns(ShowSteps& steps) {
    steps.show(*c_.alarm_taste_wert, column(3));
    steps.show(*c_.vor_signal, column(4));
    steps.show(*c_.KSX_BUS, column(5));
    steps.show(*c_.Laut_vor, column(6));
    steps.show(*c_.Laut_mikro, column(7));
    showBits(c_.ksxfw_stoer, column(9));
    for (int k = 0; k < kKeys; ++k)
        showKey(k, 11 + 2 * k, steps);
}

void KsxfwEditor::showFesColumns(ShowSteps& steps) {
    steps.show(*c_.dauer_vorsignal, column(3));
    steps.show(*c_.Laut_vor, column(4));
    steps.show(*c_.Laut_mikro, column(5));
    steps.show(*c_.laut_pilot, column(6));
    steps.show(*c_.laut_aux, column(7));
    showBits(c_.ksxfw_stoer, column(8));
    steps.show(*c_.warnsignal, column(9));
    steps.show(*c_.raeumungssignal, column(10));
    showKey(kAlarmAreaKey, 11, steps);
    steps.show(*c_.V_warnsignal, column(15));
    steps.show(*c_.V_raeumungssignal, column(16));
}

void KsxfwEditor::showKey(int k, int j, ShowSteps& steps) {
    // Showing the type fills the value list for it, so the value is shown by that type's rule.
    const int type = column(j);
    if (!c_.tasten_typ[k]->showCode(type) && type > kLastKnownKeyType)
        steps.fail(*c_.tasten_typ[k]);
    steps.show(*c_.tast_wert[k], column(j + 1));
    refilledByPick_[k] = false;
}

void KsxfwEditor::keyTypeChosen(int k) {
    if (c_.tasten_typ[k]->code() != valueListFor_[k])
        wertliste_fuellen(k);
}

void KsxfwEditor::wertliste_fuellen(int k) {
    valueListFor_[k] = c_.tasten_typ[k]->code();
    fillKeyValues(*c_.tast_wert[k], keyValues_.forType(valueListFor_[k]));
    refilledByPick_[k] = true;
}

void KsxfwEditor::typ_ansicht_setzen() {
    const KsxfwStationType& type = ksxfwStationType(c_.GID->code());
    c_.settings->setVisible(type.bus || type.chime || type.volumes || type.evacuationSignals);
    for (QWidget* cell : c_.busRow)
        cell->setVisible(type.bus);
    for (QWidget* cell : c_.chimeRow)
        cell->setVisible(type.chime);
    for (QWidget* cell : c_.volumeRows)
        cell->setVisible(type.volumes);
    for (QWidget* cell : c_.signalRows)
        cell->setVisible(type.evacuationSignals);
    c_.functions->setVisible(!type.functionCaptions.isEmpty());
    for (int k = 0; k < type.functionCaptions.size(); ++k)
        c_.ksxfw_stoer[k]->setText(type.functionCaptions[k]);
    c_.keys->setVisible(type.standardKeys || type.alarmArea);
    c_.keys->setTitle(type.standardKeys ? QStringLiteral("Standardtasten")
                                        : QStringLiteral("Alarmierungsbereich"));
    for (QWidget* cell : c_.otherKeyCells)
        cell->setVisible(type.standardKeys);
    // Controls hidden inside a frame that stays shown do not let the window shrink by themselves.
    for (QWidget* frame : {c_.settings, static_cast<QWidget*>(c_.keys)})
        frame->updateGeometry();
}

void KsxfwEditor::daten_uebernehmen() {
    if (!stationGuard_->settle())
        return;
    TakeOverSteps steps(*this, kMessage);
    const std::optional<int> code = c_.GID->code();
    if (c_.GID->currentIndex() >= 0)
        steps.store(column(1), code);
    steps.store(column(2), c_.KSX_Prio->code());
    if (code == kKsxfwCode)
        storeKsxfwColumns(steps);
    if (code == kFesCode)
        storeFesColumns(steps);
    storeLabel(model_.bez_ksxfw(station_ - kFirstLabel), c_.txt_bez->text());
}

void KsxfwEditor::storeKsxfwColumns(TakeOverSteps& steps) {
    steps.store(column(3), c_.alarm_taste_wert->code());
    steps.store(column(4), c_.vor_signal->code());
    steps.store(column(5), c_.KSX_BUS->code());
    steps.store(column(6), c_.Laut_vor->code());
    steps.store(column(7), c_.Laut_mikro->code());
    steps.store(column(9), bitsOf(c_.ksxfw_stoer));
    for (int k = 0; k < kKeys; ++k)
        storeKey(k, 11 + 2 * k, steps);
}

void KsxfwEditor::storeFesColumns(TakeOverSteps& steps) {
    steps.store(column(3), c_.dauer_vorsignal->code());
    steps.store(column(4), c_.Laut_vor->code());
    steps.store(column(5), c_.Laut_mikro->code());
    steps.store(column(6), c_.laut_pilot->code());
    steps.store(column(7), c_.laut_aux->code());
    steps.store(column(8), bitsOf(c_.ksxfw_stoer));
    steps.store(column(9), c_.warnsignal->code());
    steps.store(column(10), c_.raeumungssignal->code());
    storeKey(kAlarmAreaKey, 11, steps);
    steps.store(column(15), c_.V_warnsignal->code());
    steps.store(column(16), c_.V_raeumungssignal->code());
}

void KsxfwEditor::storeKey(int k, int j, TakeOverSteps& steps) {
    steps.store(column(j), c_.tasten_typ[k]->code());
    // A value left unchosen in a list the user has just refilled by picking a key type is stored as
    // its first entry, and the list shows that entry. A list that shows no entry for a stored value
    // (group 0) keeps that value.
    CodeList& value = *c_.tast_wert[k];
    if (refilledByPick_[k] && value.currentIndex() < 0 && value.currentText().isEmpty() && value.count() > 0)
        value.choose(0);
    steps.store(column(j + 1), value.code());
}

void KsxfwEditor::zuruecksetzen() {
    if (!stationGuard_->settle())
        return;
    for (int j = 1; j <= kColumns; ++j)
        column(j) = 0;
    for (const auto& [j, value] : kResetValues)
        column(j) = static_cast<std::int16_t>(value);
    KSX_Daten_setzen(station_);
}
