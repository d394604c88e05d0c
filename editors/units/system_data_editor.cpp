/*
 * Shows the central unit's own settings from model_.systemdaten and writes them straight back into
 * it. addressedLists pairs every one-byte list with its address, so showImage and
 * daten_uebernehmen walk the same pairs. Check boxes and relay kinds are packed into bit bytes
 * separately. Take-over first settles the typed installation ID and amplifier entries, then hands
 * each byte and its new value to TakeOverSteps before closing.
 */
#include "editors/units/system_data_editor.h"

#include "core/catalogue/shown_texts.h"
#include "core/model/system_model.h"
#include "ui/bit_set.h"
#include "ui/code_list.h"
#include "ui/flag_box.h"
#include "ui/take_over_steps.h"
#include "ui/typed_entry_guard.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr int kVersion = 8967;
constexpr int kOptions = 8987;
constexpr int kPulsed = 8991;
constexpr int kLockSwitchingTimes = 8995;
constexpr int kRelayKinds = 8996;
constexpr int kSwitchedOff = 9005;
constexpr int kPilotLevel = 30900;
constexpr int kLowestPilotLevel = 55;
constexpr int kRepairedPilotLevel = 72;
} // namespace

SystemDataEditor::SystemDataEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , c_(buildSystemDataWindow(*this, model)) {
    // The guards are made here, after the controls exist, because c_ is built in the initialiser
    // list.
    guards_ << new TypedEntryGuard(*c_.anlage_ID) << new TypedEntryGuard(*c_.abschaltung_ev);
    connect(c_.daten_uebernehmen, &QPushButton::clicked, this, &SystemDataEditor::daten_uebernehmen);
    connect(c_.ksx_abbruch, &QPushButton::clicked, this, &QDialog::reject);
    showImage();
}

QList<std::pair<int, CodeList*>> SystemDataEditor::addressedLists() const {
    QList<std::pair<int, CodeList*>> lists = {
        {8965, c_.anlage_ID},           {8966, c_.NF_verzoegerung}, {8973, c_.Benutzer_fkt[0]},
        {8974, c_.Benutzer_fkt[1]},     {8975, c_.Benutzer_fkt[2]}, {8976, c_.BMZ_makro[0]},
        {8977, c_.BMZ_makro[1]},        {8978, c_.BMZ_entprell[0]}, {8979, c_.BMZ_entprell[1]},
        {8993, c_.mess_zuklus},         {8994, c_.mess_start},      {9007, c_.abschaltung_ev},
        {kPilotLevel, c_.txt_pilotton},
    };
    // Relay k + 1 uses byte 8997 + k, so the eight relays fill 8997..9004, just below kSwitchedOff
    // at 9005.
    for (int k = 0; k < c_.funkrion_relais.size(); ++k)
        lists.append({8997 + k, c_.funkrion_relais[k]});
    return lists;
}

void SystemDataEditor::showImage() {
    SystemImage& image = model_.systemdaten;
    // This is done before the lists are filled, so the pilot-tone list, whose entries run from 55
    // to 72, gets a value it holds. The repair stays in the image even if the window is cancelled.
    if (image(kPilotLevel) < kLowestPilotLevel)
        image(kPilotLevel) = kRepairedPilotLevel;
    for (const auto& [address, list] : addressedLists())
        list->showCode(image(address));
    c_.LB_Version->setText(shown_texts::softwareVersion(image(kVersion)));
    c_.zeiten_sperren->showFlag(image(kLockSwitchingTimes));
    showBits(c_.CU_Bytes, image(kOptions));
    showBits(c_.abschaltung, image(kSwitchedOff));
    showBits(c_.modus_relais, image(kRelayKinds));
    showBits(c_.takt, image(kPulsed));
}

void SystemDataEditor::daten_uebernehmen() {
    // std::all_of stops at the first guard that fails, so the later guard is not settled and
    // nothing is stored.
    if (!std::all_of(guards_.begin(), guards_.end(), [](TypedEntryGuard* guard) { return guard->settle(); }))
        return;
    SystemImage& image = model_.systemdaten;
    TakeOverSteps steps(*this, QStringLiteral("Systemdaten - Daten prüfen"));
    for (const auto& [address, list] : addressedLists())
        steps.store(image(address), list->code());
    // Hidden: it gives back the value that was read.
    steps.store(image(kLockSwitchingTimes), c_.zeiten_sperren->flag());
    // The hidden option boxes 5..7 take part with the bits they were given when shown.
    steps.store(image(kOptions), bitsOf(c_.CU_Bytes));
    steps.store(image(kSwitchedOff), bitsOf(c_.abschaltung));
    steps.store(image(kRelayKinds), bitsOf(c_.modus_relais));
    steps.store(image(kPulsed), bitsOf(c_.takt));
    accept();
}
