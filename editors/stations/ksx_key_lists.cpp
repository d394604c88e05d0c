/*
 * Builds the value list a KSX10 function key offers for each function type, and fills a key's list
 * with it. FunctionKeyValues reads the zone, group and macro labels once, when it is made. forType
 * then picks the entries, the coding and the two flags by type code, and fillKeyValues applies
 * them to a CodeList.
 */
#include "editors/stations/ksx_key_lists.h"

#include "core/catalogue/station_lists.h"
#include "core/model/image_layout.h"
#include "core/model/labels.h"
#include "ui/code_list.h"
#include "ui/list_entries.h"
#include "ui/window_builder.h"

namespace {
constexpr int kZones = 256;
constexpr int kKeyMacros = 250; // a key reaches only the first 250 macros

// Compared with stored type codes, so Keine stands for 0 and Anzeige for 6.
enum FunctionType { Keine, Bereich, Gruppe, Sammelruf, Funktion, Pgs, Anzeige };
} // namespace

void fillKeyValues(CodeList& list, const KeyValueList& values) {
    list.setEntries(values.entries, WindowBuilder::kLabelChars, values.coding);
    list.setEnabled(values.enabled);
    if (values.firstChosen)
        list.choose(0);
}

FunctionKeyValues::FunctionKeyValues(const LabelStore& labels)
    : zones_(labelEntries(labels, LabelKind::Bereich, 1, kZones))
    , groups_(labelEntries(labels, LabelKind::Gruppe, 1, layout::kGroups))
    , macros_(labelEntries(labels, LabelKind::Makro, 1, kKeyMacros)) {}

KeyValueList FunctionKeyValues::forType(std::optional<int> type) const {
    const ListCoding plusOne = ListCoding::positionPlusOne();
    // No choice becomes -1, which no case matches. Like a code above 6, it gets an empty list that
    // stays enabled with nothing chosen.
    switch (type.value_or(-1)) {
    case Keine:
        return {station_lists::noKeyValue(), plusOne, false, true};
    case Bereich:
        return {zones_, ListCoding::position(), true, true};
    case Gruppe:
    case Pgs:
        return {groups_, plusOne, true, true};
    case Sammelruf:
        return {station_lists::noKeyValue(), ListCoding::position(), false, true};
    case Funktion:
        return {macros_, plusOne, true, true};
    case Anzeige:
        return {station_lists::keyDisplays(), plusOne, true, true};
    default:
        return {{}, plusOne, true, false};
    }
}
