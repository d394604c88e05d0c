/*
 * Maps a fire-brigade type code to what its window shows. A static table in type-list order is
 * matched against fireStationTypeCodes, and an all-false entry is used when no code matches.
 */
#include "editors/stations/ksxfw_station_types.h"

#include "core/catalogue/station_lists.h"
#include "editors/stations/station_window_head.h"

#include <vector>

namespace {
// The types in the order of the type list, station_lists::fireStationTypes().
const std::vector<KsxfwStationType>& ksxfwStationTypes() {
    // Built on the first call. Field order: bus, chime, volumes, functionCaptions, standardKeys,
    // alarmArea, evacuationSignals.
    static const std::vector<KsxfwStationType> types = {
        {false, false, false, {}, false, false, false},                          // "keine"
        {true, true, true, station_lists::ksxfwFunctions(), true, false, false}, // "KSXFW"
        {false, false, true, station_lists::fesFunctions(), false, true, true},  // "FES"
    };
    return types;
}
} // namespace

const KsxfwStationType& ksxfwStationType(std::optional<int> code) {
    static const KsxfwStationType unknown = {false, false, false, {}, false, false, false};
    return stationTypeOf(ksxfwStationTypes(), station_lists::fireStationTypeCodes(), code, unknown);
}
