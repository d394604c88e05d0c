/*
 * Holds the table of call-station types, which tells the window which controls to show and which
 * columns to show and take over. It also looks a stored code up in that table. The table is built
 * on first use, in the order of the type list. The lookup passes the table, the type codes and a
 * fallback entry to stationTypeOf; the fallback shows no type-specific controls.
 */
#include "editors/stations/ksx_station_types.h"

#include "core/catalogue/station_lists.h"
#include "editors/stations/station_window_head.h"

#include <vector>

namespace {
// "keine", "KSX200" and "KSX10" share one layout; they differ in fault boxes, LED times and keys.
KsxStationType deskType(unsigned faultBoxes, bool ledTimes, KsxKeySet keys) {
    const QStringList signalCaptions = {
        "Auswahl Vorsignal :", "Lautstärke Vorsignal :", "Lautstärke Mikro :"};
    return {KsxColumns::Desk,        true, true, signalCaptions, faultBoxes, ledTimes, keys,
            KsxInterfaceGroup::None, {}};
}

// The types in the order of the type list, station_lists::callStationTypes().
const std::vector<KsxStationType>& ksxStationTypes() {
    // A function-local static, so the table is built once and the references handed out stay
    // valid. In faultBoxes, 0xF shows boxes 0..3, 0xB shows 0, 1 and 3, and 0x3 shows 0 and 1.
    static const std::vector<KsxStationType> types = {
        deskType(0x0, false, KsxKeySet::None),        // "keine"
        deskType(0xF, false, KsxKeySet::MacroKeys),   // "KSX200"
        deskType(0xB, true, KsxKeySet::FunctionKeys), // "KSX10"
        // "KSXU-NET"
        {KsxColumns::Net,
         false,
         false,
         {},
         0x0,
         false,
         KsxKeySet::None,
         KsxInterfaceGroup::Full,
         station_lists::netStatusBoxes()},
        // "KSXU-KSX"
        {KsxColumns::Interface,
         false,
         true,
         {"Auswahl Vorsignal :", "Lautstärke Signal:", "Lautstärke Vorsignal:"},
         0x3,
         false,
         KsxKeySet::None,
         KsxInterfaceGroup::StatusOnly,
         station_lists::interfaceStatusBoxes()},
    };
    return types;
}
} // namespace

const KsxStationType& ksxStationType(std::optional<int> code) {
    // Static, so the returned reference outlives the call like the table entries do.
    static const KsxStationType unknown = {
        KsxColumns::None, false, false, {}, 0x0, false, KsxKeySet::None, KsxInterfaceGroup::None, {}};
    return stationTypeOf(ksxStationTypes(), station_lists::callStationTypeCodes(), code, unknown);
}
