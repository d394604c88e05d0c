#include "editors/stations/ksx_station_types.h"

#include <algorithm>

namespace {
const QStringList kDeskSignalCaptions = {
    "Auswahl Vorsignal :", "Lautstärke Vorsignal :", "Lautstärke Mikro :"};
} // namespace

const std::vector<KsxStationType>& ksxStationTypes() {
    static const std::vector<KsxStationType> types = {
        {0,
         "keine",
         KsxColumns::Desk,
         true,
         true,
         kDeskSignalCaptions,
         0x0,
         false,
         KsxKeySet::None,
         KsxInterfaceGroup::None,
         {}},
        {6,
         "KSX200",
         KsxColumns::Desk,
         true,
         true,
         kDeskSignalCaptions,
         0xF,
         false,
         KsxKeySet::MacroKeys,
         KsxInterfaceGroup::None,
         {}},
        {7,
         "KSX10",
         KsxColumns::Desk,
         true,
         true,
         kDeskSignalCaptions,
         0xB,
         true,
         KsxKeySet::FunctionKeys,
         KsxInterfaceGroup::None,
         {}},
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
    const auto& types = ksxStationTypes();
    const auto found = std::find_if(types.begin(), types.end(),
                                    [&](const KsxStationType& type) { return code == type.code; });
    return found != types.end() ? *found : unknown;
}
