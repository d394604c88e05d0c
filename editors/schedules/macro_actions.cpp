#include "editors/schedules/macro_actions.h"

#include <array>

namespace macro_actions {
namespace {
constexpr int kFullVolume = 72;
constexpr int kZoneVolume = 40;

constexpr unsigned kSignal =
    Priority | Parameter | Contact | Duration | Runs | Relays | RelayTime | VoiceAlarm | Target | Volume;

const std::array<Use, kCount> kUses = {{
    {0, ParameterList::Signal, "3. Signal Nr.", 0},                              // 0 none
    {kSignal, ParameterList::Signal, "3. Signal-Nr.", kFullVolume},              // 1 signal on/off
    {Priority, ParameterList::Keep, "", 0},                                      // 2 signal reset
    {Priority | Contact | Relays | RelayTime, ParameterList::Keep, "", 0},       // 3 relays on/off
    {Priority | Relays, ParameterList::Keep, "", 0},                             // 4 relays reset
    {Contact | Target | Aux, ParameterList::Keep, "", 0},                        // 5 PGS group on/off
    {Target, ParameterList::Keep, "", 0},                                        // 6 PGS group reset
    {Priority | Contact, ParameterList::Keep, "", 0},                            // 7 voice alarm on/off
    {Contact, ParameterList::Keep, "", 0},                                       // 8 switching times on/off
    {Priority | Contact | Target, ParameterList::Keep, "", 0},                   // 9 zone priority
    {Priority | Parameter, ParameterList::Macro, "3. Makro Nr.", 0},             // 10 macro priority
    {Parameter, ParameterList::Text, "3. Text Nr.", 0},                          // 11 user-function display
    {Parameter | Volume, ParameterList::AudioZone, "3. Audiozone", kZoneVolume}, // 12 zone volume
    {Parameter | Volume, ParameterList::AudioZone, "3. Audiozone", kZoneVolume}, // 13 zone volume up
    {Parameter | Volume, ParameterList::AudioZone, "3. Audiozone", kZoneVolume}, // 14 zone volume down
}};
} // namespace

const QStringList& entries() {
    static const QStringList list = {
        "0-keine",
        "1-Signal ein/aus",
        "2-Signal rücksetzen",
        "3-Relais ein/aus",
        "4-Relais rücksetzen",
        "5-PGS Gruppe ein/aus",
        "6-PGS Gruppe rücksetzen",
        "7-Sprachalarm ein/aus",
        "8-Schaltzeiten ein/aus",
        "9-Priorität Bereiche",
        "10-Priorität Makro",
        "11-Anzeige Userfunktionen",
        "12-Lautstärke Zone",
        "13-Lautstärke Zone +",
        "14-Lautstärke Zone -",
    };
    return list;
}

const Use& use(int action) {
    return kUses[static_cast<std::size_t>(action)];
}
} // namespace macro_actions
