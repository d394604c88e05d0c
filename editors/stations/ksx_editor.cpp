#include "editors/stations/ksx_editor.h"

#include "core/catalogue/shown_texts.h"
#include "core/model/labels.h"
#include "core/model/system_model.h"
#include "editors/stations/ksx_keys.h"
#include "editors/stations/ksx_station_types.h"
#include "ui/bit_set.h"
#include "ui/code_list.h"
#include "ui/show_steps.h"
#include "ui/take_over_steps.h"
#include "ui/typed_entry_guard.h"
#include "ui/user_prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kLastTypeCode = 13;
constexpr int kFirstLabel = KsxEditor::kFirstStation - 1; // station 48 has label 1
constexpr int kRelays = 8;
const QString kCheckMessage = QStringLiteral("KSX200 - Daten prüfen");

// Columns first..last and what "Zurücksetzen" writes into them; columns 33..288 keep theirs.
struct ResetRange {
    int first, last, value;
};
constexpr ResetRange kResetValues[] = {{1, 1, 2},   {2, 2, 5},    {3, 3, 255}, {4, 10, 0},
                                       {11, 11, 2}, {12, 13, 54}, {14, 32, 0}};

// A KSXU-KSX always gets these in columns 8..36, whatever the window holds.
int interfaceFixedValue(int j) {
    if (j >= 11 && j <= 18)
        return j - 10;
    if (j == 19)
        return 3;
    if (j >= 21 && j <= 28)
        return 2;
    if (j >= 29)
        return j - 28;
    return 0;
}
} // namespace

KsxEditor::KsxEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , c_(buildKsxWindow(*this, model.bezeichnungen))
    , keys_(new KsxKeys(c_, model.bezeichnungen, this))
    , stationGuard_(new TypedEntryGuard(*c_.KSX_id)) {
    connectReactions();
    KSX_Daten_setzen(kFirstStation);
}

void KsxEditor::connectReactions() {
    connectStationHead(
        *this, c_, kFirstStation, kLastStation,
        [this](int id) {
            model_.aktuelle_unit = id;
            KSX_Daten_setzen(id);
        },
        [this] { daten_uebernehmen(); }, [this] { zuruecksetzen(); });
    connect(c_.GID, &CodeList::picked, this, &KsxEditor::typ_ansicht_setzen);
}

std::int16_t& KsxEditor::column(int j) {
    return model_.unit_daten(station_, j);
}

void KsxEditor::KSX_Daten_setzen(int id) {
    station_ = id;
    c_.KSX_id->setCurrentIndex(id - kFirstStation);
    const int code = column(1);
    // A code past every type is no call station: its number says so once, and the fields are
    // shown without a message each.
    const bool callStation = code <= kLastTypeCode;
    if (!callStation)
        prompts().message(this, QString::number(code));
    ShowSteps steps(*this, kCheckMessage, callStation);
    c_.GID->showCode(code);
    showPriority(c_, column(2), steps);
    // Every group is filled from this row, also the groups its type hides, so that a take-over
    // after picking another type stores this station's values, never those of the station shown
    // before. The groups share some lists (chime, volumes, fault boxes), so the columns of the type
    // shown come last; a code without a type entry ends with the desk columns, which a reset
    // station holds. Only the type shown reports values its lists cannot show.
    ShowSteps otherType(*this, kCheckMessage, false);
    const KsxColumns shownColumns = ksxStationType(code).columns;
    for (KsxColumns columns : {KsxColumns::Interface, KsxColumns::Net, KsxColumns::Desk})
        if (columns != shownColumns)
            showColumns(columns, otherType);
    showColumns(shownColumns, steps);
    c_.LB_Version->setText(shown_texts::softwareVersion(column(40)));
    c_.txt_bez->setText(shownLabel(model_.bez_ksx(id - kFirstLabel)));
}

void KsxEditor::showColumns(KsxColumns columns, ShowSteps& steps) {
    switch (columns) {
    case KsxColumns::Desk:
        showDeskColumns(steps);
        break;
    case KsxColumns::Net:
        showNetColumns(steps);
        break;
    case KsxColumns::Interface:
        showInterfaceColumns(steps);
        break;
    case KsxColumns::None:
        break;
    }
}

void KsxEditor::showDeskColumns(ShowSteps& steps) {
    const StationColumn row = [this](int j) -> std::int16_t& { return column(j); };
    showBits(c_.ksx_stoer, column(3));
    steps.show(*c_.vor_signal, column(4));
    keys_->showMacroKeys(row, steps);
    steps.show(*c_.KSX_BUS, column(11));
    steps.show(*c_.Laut_vor, column(12));
    steps.show(*c_.Laut_mikro, column(13));
    steps.show(*c_.fkt_led, column(14));
    keys_->showFunctionKeys(row, steps);
}

void KsxEditor::showNetColumns(ShowSteps& steps) {
    steps.show(*c_.UPrioMax, column(3));
    steps.show(*c_.UPrioMin, column(4));
    steps.show(*c_.UVolSig, column(5));
    steps.show(*c_.UVolInt, column(6));
    showBits(c_.UStatus, column(7));
    showBits(c_.URelaisTakt, column(9));
    showBits(c_.URelaisModus, column(10));
    for (int k = 0; k < kRelays; ++k)
        steps.show(*c_.UFktRelais[k], column(11 + k));
    showBits(c_.UUBWEA, column(20));
    for (int k = 0; k < kRelays; ++k)
        steps.show(*c_.UMakroEingang[k], column(22 + k));
    steps.show(*c_.UEntprellein, column(30));
    steps.show(*c_.UEntprellkurz, column(31));
}

void KsxEditor::showInterfaceColumns(ShowSteps& steps) {
    showBits(c_.ksx_stoer, column(3));
    steps.show(*c_.vor_signal, column(4));
    steps.show(*c_.Laut_vor, column(5));
    steps.show(*c_.Laut_mikro, column(6));
    showBits(c_.UStatus, column(7));
}

void KsxEditor::typ_ansicht_setzen() {
    // Choosing the type shown once more changes nothing, the values of the function keys included.
    const std::optional<int> code = c_.GID->code();
    if (code == laidOutType_)
        return;
    laidOutType_ = code;
    const KsxStationType& type = ksxStationType(code);
    c_.deskSettings->setVisible(type.bus || type.signalRows || type.ledTimes);
    c_.busCaption->setVisible(type.bus);
    c_.KSX_BUS->setVisible(type.bus);
    const QList<CodeList*> signalLists = {c_.vor_signal, c_.Laut_vor, c_.Laut_mikro};
    for (int i = 0; i < signalLists.size(); ++i) {
        signalLists[i]->setVisible(type.signalRows);
        c_.signalCaptions[i]->setVisible(type.signalRows);
        if (type.signalRows)
            c_.signalCaptions[i]->setText(type.signalCaptions[i]);
    }
    c_.faultHeading->setVisible(type.signalRows);
    for (int k = 0; k < c_.ksx_stoer.size(); ++k)
        c_.ksx_stoer[k]->setVisible((type.faultBoxes >> k) & 1);
    c_.ledCaption->setVisible(type.ledTimes);
    c_.fkt_led->setVisible(type.ledTimes);

    c_.keys->setVisible(type.keys != KsxKeySet::None);
    c_.macroKeys->setVisible(type.keys == KsxKeySet::MacroKeys);
    c_.functionKeys->setVisible(type.keys == KsxKeySet::FunctionKeys);

    const bool fullInterface = type.interfaceGroup == KsxInterfaceGroup::Full;
    c_.interfaceSettings->setVisible(fullInterface);
    c_.interfaceRows->setVisible(type.interfaceGroup != KsxInterfaceGroup::None);
    for (QWidget* cell : c_.relayInputCells)
        cell->setVisible(fullInterface);
    for (int k = 0; k < type.statusCaptions.size(); ++k)
        c_.UStatus[k]->setText(type.statusCaptions[k]);
    // Controls hidden inside a frame that stays shown do not let the window shrink by themselves.
    for (QWidget* frame : {c_.deskSettings, c_.keys, c_.interfaceRows})
        frame->updateGeometry();

    // A station of another type starts with the first value of every function key.
    keys_->refillValueLists();
}

void KsxEditor::daten_uebernehmen() {
    if (!stationGuard_->settle())
        return;
    model_.aktuelle_unit = station_;
    // Without a type the window holds no station to store.
    if (c_.GID->currentIndex() < 0)
        return;
    TakeOverSteps steps(*this, QStringLiteral("Daten übernehmen KSX"));
    const std::optional<int> code = c_.GID->code();
    steps.store(column(1), code);
    // Every station has a priority, also one whose code has no type entry.
    steps.store(column(2), c_.KSX_Prio->code());
    switch (ksxStationType(code).columns) {
    case KsxColumns::Desk:
        storeDeskColumns(steps);
        break;
    case KsxColumns::Net:
        storeNetColumns(steps);
        break;
    case KsxColumns::Interface:
        storeInterfaceColumns(steps);
        break;
    case KsxColumns::None:
        break;
    }
    storeLabel(model_.bez_ksx(station_ - kFirstLabel), c_.txt_bez->text());
}

void KsxEditor::storeDeskColumns(TakeOverSteps& steps) {
    steps.store(column(3), bitsOf(c_.ksx_stoer));
    steps.store(column(4), c_.vor_signal->code());
    steps.store(column(11), c_.KSX_BUS->code());
    steps.store(column(12), c_.Laut_vor->code());
    steps.store(column(13), c_.Laut_mikro->code());
    steps.store(column(14), c_.fkt_led->code());
    keys_->store([this](int j) -> std::int16_t& { return column(j); }, steps);
}

void KsxEditor::storeNetColumns(TakeOverSteps& steps) {
    steps.store(column(3), c_.UPrioMax->code());
    steps.store(column(4), c_.UPrioMin->code());
    steps.store(column(5), c_.UVolSig->code());
    steps.store(column(6), c_.UVolInt->code());
    steps.store(column(7), bitsOf(c_.UStatus));
    steps.store(column(9), bitsOf(c_.URelaisTakt));
    steps.store(column(10), bitsOf(c_.URelaisModus));
    for (int k = 0; k < kRelays; ++k)
        steps.store(column(11 + k), c_.UFktRelais[k]->code());
    steps.store(column(20), bitsOf(c_.UUBWEA));
    for (int k = 0; k < kRelays; ++k)
        steps.store(column(22 + k), c_.UMakroEingang[k]->code());
    steps.store(column(30), c_.UEntprellein->code());
    steps.store(column(31), c_.UEntprellkurz->code());
}

void KsxEditor::storeInterfaceColumns(TakeOverSteps& steps) {
    steps.store(column(4), c_.vor_signal->code());
    steps.store(column(3), bitsOf(c_.ksx_stoer));
    steps.store(column(5), c_.Laut_vor->code());
    steps.store(column(6), c_.Laut_mikro->code());
    steps.store(column(7), bitsOf(c_.UStatus));
    for (int j = 8; j <= 36; ++j)
        column(j) = static_cast<std::int16_t>(interfaceFixedValue(j));
}

void KsxEditor::zuruecksetzen() {
    if (!stationGuard_->settle())
        return;
    for (const auto& [first, last, value] : kResetValues)
        for (int j = first; j <= last; ++j)
            column(j) = static_cast<std::int16_t>(value);
    KSX_Daten_setzen(station_);
}
