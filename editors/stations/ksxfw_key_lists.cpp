/*
 * Gives the value list that a fire-brigade key shows for its stored type code. The zone and group
 * label lists are read once in the constructor and reused on every forType call.
 */
#include "editors/stations/ksxfw_key_lists.h"

#include "core/catalogue/station_lists.h"
#include "core/model/image_layout.h"
#include "core/model/labels.h"
#include "ui/list_entries.h"

namespace {
constexpr int kZones = 256;

enum FireKeyType { NichtBelegt = 0, FireBereich = 1, FireGruppe = 2, Generalruf = 5 };
} // namespace

FireKeyValues::FireKeyValues(const LabelStore& labels)
    : zones_(labelEntries(labels, LabelKind::Bereich, 1, kZones))
    , groups_(labelEntries(labels, LabelKind::Gruppe, 1, layout::kGroups)) {}

KeyValueList FireKeyValues::forType(std::optional<int> type) const {
    const ListCoding position = ListCoding::position();
    // No type at all becomes -1 and falls to the default case.
    const int code = type.value_or(-1);
    switch (code) {
    case NichtBelegt:
        return {station_lists::noKeyValue(), position, false, true};
    case FireBereich:
        return {zones_, position, true, false};
    case FireGruppe:
        // Group lists use positionPlusOne, while zone lists use position.
        return {groups_, ListCoding::positionPlusOne(), true, false};
    case 3:
    case 4:
    case Generalruf:
        return {station_lists::noKeyValue(), position, false, false};
    default:
        // For example, code 7 gives the numbers 0 to 7, so a stored value up to 7 still has an
        // entry.
        return {numberEntries(0, code), position, true, false};
    }
}
