#pragma once

#include "editors/units/amp_controls.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class SystemModel;
class TypedEntryGuard;

// `AMP`: edits one amplifier or relay unit (rows 1..32 of unit_daten) and the labels of its input
// card. Shows unit 1 when it opens; the unit list switches units at once and drops edits that were
// not taken over.
class AmpEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFirstUnit = 1;
    static constexpr int kLastUnit = 32;

    explicit AmpEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    // Shows unit n (kFirstUnit..kLastUnit).
    void date_setzen(int n);
    void connectReactions();

    void daten_uebernehmen();
    void zuruecksetzen();

    // Click reactions; they also run when showing a unit selects an entry.
    void onTypePicked();
    void onGroupPicked(int i);
    void onInputCardPicked();
    void onStandbyPicked(int i);
    void onAmplifierNumberPicked();

    std::int16_t& field(int j);
    // The repairs showing a unit makes: a field from 0 to 1, the debounce into 1..15. A row whose type
    // no entry stands for is never repaired: it may belong to another kind of device.
    int atLeastOne(int j);
    int debounce();

    SystemModel& model_;
    AmpControls c_;
    TypedEntryGuard* unitGuard_;
    bool repairs_ = true; // whether the shown unit's row may be repaired
};
