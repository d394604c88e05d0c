/*
 * Shows and stores the six macro keys and nine function keys of a desk station's row, and keeps
 * each function key's value list in step with its function. The window passes in a StationColumn
 * that reaches the row being shown or taken over. filledFor_ holds the function each value list
 * was last filled for. A pick therefore refills only when the function really changed, while
 * refillValueLists refills every list regardless.
 */
#include "editors/stations/ksx_keys.h"

#include "editors/stations/ksx_controls.h"
#include "ui/code_list.h"
#include "ui/show_steps.h"
#include "ui/take_over_steps.h"
#include "ui/typed_entry_guard.h"

namespace {
constexpr int kFirstMacroKeyColumn = 5;
constexpr int kFirstTypeColumn = 17;
constexpr int kFirstValueColumn = 27;
} // namespace

KsxKeys::KsxKeys(const KsxControls& controls, const LabelStore& labels, QObject* window)
    : QObject(window)
    , tast_fkt_(controls.tast_fkt)
    , funktion_10_(controls.funktion_10.mid(0, kFunctionKeys))
    , index_10_(controls.index_10.mid(0, kFunctionKeys))
    , values_(labels)
    , filledFor_(kFunctionKeys) {
    for (int k = 0; k < kFunctionKeys; ++k) {
        new TypedEntryGuard(*funktion_10_[k]);
        new TypedEntryGuard(*index_10_[k]);
        // k is captured by value, so each connection refills only its own key.
        connect(funktion_10_[k], &CodeList::picked, this, [this, k] { functionChosen(k); });
    }
}

void KsxKeys::functionChosen(int k) {
    // Compares with the function the list was filled for, not with the previous pick: picking code
    // 2 while the list was filled for 2 keeps the chosen value.
    if (funktion_10_[k]->code() != filledFor_[k])
        wertliste_fuellen(k);
}

void KsxKeys::wertliste_fuellen(int k) {
    // Recorded before filling; an empty choice is recorded too and leaves an empty list.
    filledFor_[k] = funktion_10_[k]->code();
    fillKeyValues(*index_10_[k], values_.forType(filledFor_[k]));
}

void KsxKeys::refillValueLists() {
    for (int k = 0; k < kFunctionKeys; ++k)
        wertliste_fuellen(k);
}

void KsxKeys::showMacroKeys(const StationColumn& column, ShowSteps& steps) {
    for (int k = 0; k < kMacroKeys; ++k)
        steps.show(*tast_fkt_[k], column(kFirstMacroKeyColumn + k));
}

void KsxKeys::showFunctionKeys(const StationColumn& column, ShowSteps& steps) {
    // Showing the function fills the value list for it, so the value is shown by that function's
    // rule.
    for (int k = 0; k < kFunctionKeys; ++k) {
        // Key k = 0 reads its function from column 17 and its value from column 27; key 8 reads
        // from columns 25 and 35.
        steps.show(*funktion_10_[k], column(kFirstTypeColumn + k));
        steps.show(*index_10_[k], column(kFirstValueColumn + k));
    }
}

void KsxKeys::store(const StationColumn& column, TakeOverSteps& steps) {
    for (int k = 0; k < kMacroKeys; ++k)
        steps.store(column(kFirstMacroKeyColumn + k), tast_fkt_[k]->code());
    for (int k = 0; k < kFunctionKeys; ++k) {
        steps.store(column(kFirstTypeColumn + k), funktion_10_[k]->code());
        steps.store(column(kFirstValueColumn + k), index_10_[k]->code());
    }
}
