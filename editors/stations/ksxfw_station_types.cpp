#include "editors/stations/ksxfw_station_types.h"

#include "editors/stations/station_window_head.h"

const std::vector<KsxfwStationType>& ksxfwStationTypes() {
    static const std::vector<KsxfwStationType> types = {
        {0, "keine", false, false, false, {}, false, false, false},
        {kKsxfwCode, "KSXFW", true, true, true, {"Alarm aus aktivieren", "Summer"}, true, false, false},
        {kFesCode, "FES", false, false, true, {"Aktivierung FES", "Aktivierung Bus 2"}, false, true, true},
    };
    return types;
}

const KsxfwStationType& ksxfwStationType(std::optional<int> code) {
    static const KsxfwStationType unknown = {-1, {}, false, false, false, {}, false, false, false};
    return stationTypeOf(ksxfwStationTypes(), code, unknown);
}
