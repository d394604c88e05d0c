#include "editors/stations/ksx_station_types.h"

#include "editors/stations/station_window_head.h"

namespace {
// "keine", "KSX200" and "KSX10" share one layout; they differ in fault boxes, LED times and keys.
KsxStationType deskType(int code, const char* text, unsigned faultBoxes, bool ledTimes, KsxKeySet keys) {
    const QStringList signalCaptions = {
        "Auswahl Vorsignal :", "Lautstärke Vorsignal :", "Lautstärke Mikro :"};
    return {code,     text, KsxColumns::Desk,        true, true, signalCaptions, faultBoxes,
            ledTimes, keys, KsxInterfaceGroup::None, {}};
}
} // namespace

const std::vector<KsxStationType>& ksxStationTypes() {
    static const std::vector<KsxStationType> types = {
        deskType(0, "keine", 0x0, false, KsxKeySet::None),
        deskType(6, "KSX200", 0xF, false, KsxKeySet::MacroKeys),
        deskType(7, "KSX10", 0xB, true, KsxKeySet::FunctionKeys),
        {12,
         "KSXU-NET",
         KsxColumns::Net,
         false,
         false,
         {},
         0x0,
         false,
         KsxKeySet::None,
         KsxInterfaceGroup::Full,
         {" -", " FES-Port", " KSX BUS-2", " -", " -", " -", " -", " -"}},
        {13,
         "KSXU-KSX",
         KsxColumns::Interface,
         false,
         true,
         {"Auswahl Vorsignal :", "Lautstärke Signal:", "Lautstärke Vorsignal:"},
         0x3,
         false,
         KsxKeySet::None,
         KsxInterfaceGroup::StatusOnly,
         {" -", " -", " Aktivierung BUS-2", " Aktivierung USB", " Aktivierung Summer", " Aktivierung AUX",
          " Überwachung USB"}},
    };
    return types;
}

const KsxStationType& ksxStationType(std::optional<int> code) {
    static const KsxStationType unknown = {
        -1, {}, KsxColumns::None, false, false, {}, 0x0, false, KsxKeySet::None, KsxInterfaceGroup::None, {}};
    return stationTypeOf(ksxStationTypes(), code, unknown);
}
