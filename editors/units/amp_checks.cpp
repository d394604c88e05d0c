/*
 * Checks whether an input card or amplifier number shown for one unit is already used by another
 * unit. takenByOtherUnits gathers the positive stored values of the given fields from every unit
 * but the shown one. Each list's current code is tested against that set, and the list's colour is
 * set from the result.
 */
#include "editors/units/amp_checks.h"

#include "core/model/system_model.h"
#include "editors/units/amp_editor.h"
#include "ui/code_list.h"
#include "ui/user_prompts.h"
#include "ui/warning_colour.h"

#include <QSet>

namespace {
// Field numbers in unit_daten, matching where AmpEditor stores the input card (51) and the two
// amplifier numbers (6, 7).
constexpr int kInputCardField = 51;
constexpr int kEv1NumberField = 6;
constexpr int kEv2NumberField = 7;

// Values above 0 of the given fields in every unit but the shown one; 0 means "none".
QSet<int> takenByOtherUnits(const SystemModel& model, int shownUnit, std::initializer_list<int> fields) {
    QSet<int> taken;
    // Scans kFirstUnit..kLastUnit, skipping shownUnit, so the unit's own stored row never counts
    // as a clash.
    for (int unit = AmpEditor::kFirstUnit; unit <= AmpEditor::kLastUnit; ++unit) {
        if (unit == shownUnit)
            continue;
        for (int field : fields)
            if (const int value = model.unit_daten(unit, field); value > 0)
                taken.insert(value);
    }
    return taken;
}

bool takenValue(const CodeList& list, const QSet<int>& taken) {
    const std::optional<int> value = list.code();
    // A list with nothing chosen (index -1) never counts as taken, whatever code() returns.
    return list.currentIndex() >= 0 && value && taken.contains(*value);
}
} // namespace

void checkInputCard(QWidget& window, const SystemModel& model, int shownUnit, CodeList& Ein_ID) {
    const bool clash = takenValue(Ein_ID, takenByOtherUnits(model, shownUnit, {kInputCardField}));
    if (clash)
        prompts().message(&window, QStringLiteral(" Eingangs ID : ") + Ein_ID.currentText() +
                                       QStringLiteral(" ist schon vergeben."));
    setWarningColour(Ein_ID, clash);
}

void checkAmplifierNumbers(QWidget& window, const SystemModel& model, int shownUnit, CodeList& EV_NR_0,
                           CodeList& EV_NR_1) {
    // Identical only when the first list's code is above 0 and both show the same text; two lists
    // both at 0 raise no message.
    const bool identical = EV_NR_0.code().value_or(0) > 0 && EV_NR_0.currentText() == EV_NR_1.currentText();
    if (identical)
        prompts().message(&window, QStringLiteral("Die EV NR sind identisch."));
    const QSet<int> taken = takenByOtherUnits(model, shownUnit, {kEv1NumberField, kEv2NumberField});
    // Each list turns red when the numbers are identical or when its own number is taken;
    // otherwise its colour is reset.
    for (CodeList* list : {&EV_NR_0, &EV_NR_1})
        setWarningColour(*list, identical || takenValue(*list, taken));
}
