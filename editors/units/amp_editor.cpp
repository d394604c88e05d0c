/*
 * Edits one unit's row of unit_daten (fields 1..55) and the labels of its input card. field(j)
 * always addresses model_.aktuelle_unit, which date_setzen sets before reading anything, so every
 * later read and store goes to the unit last shown. While showing, repairs_ decides whether
 * out-of-range stored values are corrected in the model itself. daten_uebernehmen writes the
 * controls back and leaves the window open. zuruecksetzen overwrites fields from a table and
 * reloads. Pick reactions enable or disable controls and run the checks in amp_checks.
 */
#include "editors/units/amp_editor.h"

#include "core/catalogue/shown_texts.h"
#include "core/model/labels.h"
#include "core/model/system_model.h"
#include "editors/units/amp_checks.h"
#include "ui/bit_set.h"
#include "ui/code_list.h"
#include "ui/take_over_steps.h"
#include "ui/typed_entry_guard.h"
#include "ui/user_prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// GID code of a relay unit (see onTypePicked). Stored types above kLastType turn repairs off in
// date_setzen.
constexpr int kRelayUnit = 2;
constexpr int kLastType = 2;
constexpr int kInputCards = 32;

// Values "Zurücksetzen" writes, by field; fields 54, 55 (music zones) and 56..64 keep theirs.
constexpr std::pair<int, int> kResetValues[] = {
    {1, 0},    {2, 0},    {3, 0},    {4, 0},    {5, 0},  {6, 0},  {7, 0},    {8, 0},    {9, 0},
    {10, 16},  {11, 16},  {12, 16},  {13, 4},   {14, 0}, {15, 0}, {16, 0},   {17, 0},   {18, 0},
    {19, 255}, {20, 255}, {21, 255}, {22, 255}, {23, 1}, {24, 0}, {25, 40},  {26, 7},   {27, 8},
    {28, 1},   {29, 0},   {30, 40},  {31, 7},   {32, 8}, {33, 0}, {34, 0},   {35, 0},   {36, 0},
    {37, 0},   {38, 0},   {39, 0},   {40, 0},   {41, 0}, {42, 0}, {43, 0},   {44, 0},   {45, 0},
    {46, 0},   {47, 0},   {48, 0},   {49, 0},   {50, 0}, {51, 0}, {52, 255}, {53, 255},
};

// A field of 16 · high + low from two lists; none while either has no value.
std::optional<int> nibbles(std::optional<int> high, std::optional<int> low) {
    // A negative or missing high part gives none. Otherwise high 3, low 5 gives 16 · 3 + 5 = 53;
    // low is not range-checked.
    if (!high || !low || *high < 0)
        return std::nullopt;
    return 16 * *high + *low;
}
} // namespace

AmpEditor::AmpEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , c_(buildAmpWindow(*this))
    , unitGuard_(new TypedEntryGuard(*c_.unitid)) {
    new TypedEntryGuard(*c_.Pilot_mess);
    connectReactions();
    // Opening always shows the first unit.
    date_setzen(kFirstUnit);
}

void AmpEditor::connectReactions() {
    // A pick with no code or outside kFirstUnit..kLastUnit is ignored and leaves the shown unit as
    // it was.
    connect(c_.unitid, &CodeList::picked, this, [this] {
        if (const std::optional<int> unit = c_.unitid->code();
            unit && *unit >= kFirstUnit && *unit <= kLastUnit)
            date_setzen(*unit);
    });
    connect(c_.GID, &CodeList::picked, this, &AmpEditor::onTypePicked);
    for (int i = 0; i < c_.LSID.size(); ++i)
        connect(c_.LSID[i], &CodeList::picked, this, [this, i] { onGroupPicked(i); });
    connect(c_.Ein_ID, &CodeList::picked, this, &AmpEditor::onInputCardPicked);
    for (int i = 0; i < 2; ++i) {
        connect(c_.HAV_NR[i], &CodeList::picked, this, [this, i] { onStandbyPicked(i); });
        connect(c_.EV_NR[i], &CodeList::picked, this, &AmpEditor::onAmplifierNumberPicked);
    }
    connect(c_.Daten_uebernehmen, &QPushButton::clicked, this, &AmpEditor::daten_uebernehmen);
    connect(c_.Command1, &QPushButton::clicked, this, &AmpEditor::zuruecksetzen);
    connect(c_.beenden_amp, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns a reference into the model, so writing through it changes the stored row at once.
std::int16_t& AmpEditor::field(int j) {
    return model_.unit_daten(model_.aktuelle_unit, j);
}

int AmpEditor::atLeastOne(int j) {
    // Only while repairs_ is set, a stored 0 becomes 1 in the model itself before it is shown.
    if (repairs_ && field(j) == 0)
        field(j) = 1;
    return field(j);
}

int AmpEditor::debounce() {
    // Only while repairs_ is set, a value outside 1..15 (for example 0 or 20) is replaced by 4 in
    // the model.
    if (repairs_ && (field(13) < 1 || field(13) > 15))
        field(13) = 4;
    return field(13);
}

void AmpEditor::date_setzen(int n) {
    // Must come first: every field() call below reads this unit. The unit list puts unit n at
    // position n - 1.
    model_.aktuelle_unit = n;
    c_.unitid->setCurrentIndex(n - 1);

    // Types 0..2 allow repairs; a higher type shows its number in a message and leaves every
    // stored value as it is.
    repairs_ = field(1) <= kLastType;
    if (!repairs_)
        prompts().message(this, QString::number(field(1)));
    c_.GID->showCode(field(1));
    for (int i = 0; i < 4; ++i)
        c_.LSID[i]->showCode(field(2 + i));
    {
        // The check compares both numbers, so it runs once both show this unit.
        const QSignalBlocker quiet(c_.EV_NR[0]);
        c_.EV_NR[0]->showCode(field(6));
    }
    c_.EV_NR[1]->showCode(field(7));
    for (int i = 0; i < 2; ++i) {
        // Field 8 + i packs unit and priority as 16 · unit + priority: 53 shows unit 3 and
        // priority 5. nibbles repacks them on take-over.
        c_.HAV_NR[i]->showCode(field(8 + i) / 16);
        c_.HAV_PRIO[i]->showCode(field(8 + i) & 15);
    }
    c_.EV1[5]->showCode(atLeastOne(10));
    c_.EV2[5]->showCode(atLeastOne(11));
    c_.Pilot_mess->showCode(atLeastOne(12));
    c_.datentprellung->showCode(debounce());
    showBits(c_.impa, field(14));
    showBits(c_.impb, field(15));
    showBits(c_.Typrel, field(16));
    c_.LB_Version->setText(shown_texts::softwareVersion(field(17)));
    // When repairs are on, field 18 is cleared in the model just by showing the unit.
    if (repairs_)
        field(18) = 0;
    showBits(c_.Check1.mid(0, 8), field(19));
    showBits(c_.Check1.mid(8, 8), field(20));
    showBits(c_.Check2.mid(0, 8), field(21));
    showBits(c_.Check2.mid(8, 8), field(22));
    // EV 1 uses fields 23..27 and EV 2 fields 28..32; source and volume (elements 0 and 2) go
    // through atLeastOne.
    for (const auto& [ev, first] : {std::pair{c_.EV1, 23}, std::pair{c_.EV2, 28}}) {
        ev[0]->showCode(atLeastOne(first));
        ev[1]->showCode(field(first + 1));
        ev[2]->showCode(atLeastOne(first + 2));
        ev[3]->showCode(field(first + 3));
        ev[4]->showCode(field(first + 4));
    }
    showBits(c_.routing.mid(0, 8), field(33));
    showBits(c_.routing.mid(8, 8), field(34));
    for (int k = 0; k < 8; ++k) {
        c_.linierel[k]->showCode(field(35 + k));
        c_.priorel[k]->showCode(field(43 + k));
    }
    c_.Ein_ID->showCode(field(51));
    showBits(c_.eubw, field(52));
    showBits(c_.eakt, field(53));
    c_.MUZone[0]->showCode(field(54));
    c_.MUZone[1]->showCode(field(55));
}

void AmpEditor::daten_uebernehmen() {
    // A guard that does not settle stops the take-over before anything is written.
    if (!unitGuard_->settle())
        return;
    TakeOverSteps steps(*this, QStringLiteral("AMP"));
    // Every store goes to the current unit through field().
    const auto store = [&](int j, std::optional<int> value) { steps.store(field(j), value); };
    store(1, c_.GID->code());
    for (int i = 0; i < 4; ++i)
        store(2 + i, c_.LSID[i]->code());
    store(6, c_.EV_NR[0]->code());
    store(7, c_.EV_NR[1]->code());
    // The priority counts also while its list is disabled.
    for (int i = 0; i < 2; ++i)
        store(8 + i, nibbles(c_.HAV_NR[i]->code(), c_.HAV_PRIO[i]->code()));
    store(10, c_.EV1[5]->code());
    store(11, c_.EV2[5]->code());
    store(12, c_.Pilot_mess->code());
    store(13, c_.datentprellung->code());
    store(14, bitsOf(c_.impa));
    store(15, bitsOf(c_.impb));
    store(16, bitsOf(c_.Typrel));
    // Fields 17 and 18 are always stored as 0.
    store(17, 0);
    store(18, 0);
    store(19, bitsOf(c_.Check1.mid(0, 8)));
    store(20, bitsOf(c_.Check1.mid(8, 8)));
    store(21, bitsOf(c_.Check2.mid(0, 8)));
    store(22, bitsOf(c_.Check2.mid(8, 8)));
    for (int k = 0; k < 5; ++k)
        store(23 + k, c_.EV1[k]->code());
    for (int k = 0; k < 5; ++k)
        store(28 + k, c_.EV2[k]->code());
    store(33, bitsOf(c_.routing.mid(0, 8)));
    store(34, bitsOf(c_.routing.mid(8, 8)));
    for (int k = 0; k < 8; ++k) {
        store(35 + k, c_.linierel[k]->code());
        store(43 + k, c_.priorel[k]->code());
    }
    store(51, c_.Ein_ID->code());
    store(52, bitsOf(c_.eubw));
    store(53, bitsOf(c_.eakt));
    store(54, c_.MUZone[0]->code());
    store(55, c_.MUZone[1]->code());
    // Labels are written only for cards 1..32. Card c owns input labels 8c - 7..8c: card 3 writes
    // 17..24.
    const int card = c_.Ein_ID->code().value_or(0);
    if (card >= 1 && card <= kInputCards)
        for (int k = 0; k < 8; ++k)
            storeLabel(model_.bez_eingang(8 * card - 7 + k), c_.txt_bez_eingang[k]->text());
}

void AmpEditor::zuruecksetzen() {
    if (!unitGuard_->settle())
        return;
    // Fields missing from the table keep their values. date_setzen then reloads the unit, so the
    // controls match and the repairs apply again.
    for (const auto& [j, value] : kResetValues)
        field(j) = static_cast<std::int16_t>(value);
    date_setzen(model_.aktuelle_unit);
}

void AmpEditor::onTypePicked() {
    // No chosen type counts as an amplifier, since an empty optional is not equal to kRelayUnit.
    const bool amplifier = c_.GID->code() != kRelayUnit;
    // Only captions 0..9 and EV elements 1..5 follow the type; the source lists (element 0) and
    // the remaining captions stay enabled.
    for (int k = 0; k < 10; ++k)
        c_.lb_nf[k]->setEnabled(amplifier);
    for (int k = 1; k <= 5; ++k) {
        c_.EV1[k]->setEnabled(amplifier);
        c_.EV2[k]->setEnabled(amplifier);
    }
    for (QLabel* caption : c_.lb_ueber)
        caption->setEnabled(amplifier);
    for (CodeList* list : c_.HAV_NR)
        list->setEnabled(amplifier);
}

void AmpEditor::onGroupPicked(int i) {
    // Group g covers zones 4g - 3 .. 4g on either circuit; "-" and unknown codes show no zones.
    const int code = c_.LSID[i]->code().value_or(0);
    // Codes 129..192 map to groups 1..64, 1..64 stay as they are, anything else gives 0. Code 130
    // is group 2 and shows the labels of zones 5..8.
    const int group = code >= 129 && code <= 192 ? code - 128 : code >= 1 && code <= 64 ? code : 0;
    for (int m = 0; m < 4; ++m)
        c_.txt_bez_bereich[4 * i + m]->setText(group ? shownLabel(model_.bez_bereich(4 * group - 3 + m))
                                                     : QString());
}

void AmpEditor::onInputCardPicked() {
    const int card = c_.Ein_ID->code().value_or(0);
    const bool knownCard = card >= 1 && card <= kInputCards;
    for (int k = 0; k < 8; ++k) {
        // The check boxes follow any nonzero card, even above 32, while the labels need a card of
        // 1..32.
        c_.eubw[k]->setEnabled(card != 0);
        c_.eakt[k]->setEnabled(card != 0);
        // A label typed while no card is chosen would be dropped by the take-over: no typing then.
        c_.txt_bez_eingang[k]->setEnabled(knownCard);
        c_.txt_bez_eingang[k]->setText(knownCard ? shownLabel(model_.bez_eingang(8 * card - 7 + k))
                                                 : QString());
    }
    checkInputCard(*this, model_, model_.aktuelle_unit, *c_.Ein_ID);
}

void AmpEditor::onStandbyPicked(int i) {
    // An empty standby choice also enables the priority, because an empty optional is not equal to
    // 0.
    c_.HAV_PRIO[i]->setEnabled(c_.HAV_NR[i]->code() != 0);
}

void AmpEditor::onAmplifierNumberPicked() {
    checkAmplifierNumbers(*this, model_, model_.aktuelle_unit, *c_.EV_NR[0], *c_.EV_NR[1]);
}
