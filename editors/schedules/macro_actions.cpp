#include "editors/schedules/macro_actions.h"

#include <array>

namespace macro_actions {
namespace {
constexpr int kFullVolume = 72;
constexpr int kZoneVolume = 40;

constexpr unsigned kSignal =
    Priority | Parameter | Contact | Duration | Runs | Relays | RelayTime | VoiceAlarm | Target | Volume;

const std::array<Use, kCount> kUses = {{
    {0, ParameterList::Signal, 0},                                     // 0 none
    {kSignal, ParameterList::Signal, kFullVolume},                     // 1 signal on/off
    {Priority, ParameterList::Keep, 0},                                // 2 signal reset
    {Priority | Contact | Relays | RelayTime, ParameterList::Keep, 0}, // 3 relays on/off
    {Priority | Relays, ParameterList::Keep, 0},                       // 4 relays reset
    {Contact | Target | Aux, ParameterList::Keep, 0},                  // 5 PGS group on/off
    {Target, ParameterList::Keep, 0},                                  // 6 PGS group reset
    {Priority | Contact, ParameterList::Keep, 0},                      // 7 voice alarm on/off
    {Contact, ParameterList::Keep, 0},                                 // 8 switching times on/off
    {Priority | Contact | Target, ParameterList::Keep, 0},             // 9 zone priority
    {Priority | Parameter, ParameterList::Macro, 0},                   // 10 macro priority
    {Parameter, ParameterList::Text, 0},                               // 11 user-function display
    {Parameter | Volume, ParameterList::AudioZone, kZoneVolume},       // 12 zone volume
    {Parameter | Volume, ParameterList::AudioZone, kZoneVolume},       // 13 zone volume up
    {Parameter | Volume, ParameterList::AudioZone, kZoneVolume},       // 14 zone volume down
}};
} // namespace

const Use& use(int action) {
    return kUses[static_cast<std::size_t>(action)];
}
} // namespace macro_actions
