#pragma once

// Addresses of the central unit's configuration memory as mirrored by `systemdaten` (decimal,
// inclusive ranges).
namespace layout {
constexpr int kLastAddress = 65000;

constexpr int kFileFirst = 8704; // configuration files hold 8704..65000
constexpr int kReceivedFirst = 8704;
constexpr int kReceivedLast = 60671; // the system-data response fills 8704..60671

constexpr int kCu1First = 8965;
constexpr int kCu1Last = 30719;
constexpr int kCu2First = 30880;
constexpr int kCu2Last = 30941;

constexpr int kToleranceBase = 30943; // tolerance of circuit a at 30943 + a, a = 1..512
constexpr int kValuePairsFirst = 31456;
constexpr int kValuePairsLast = 34527;

constexpr int kUnitsFirst = 34528;
constexpr int kUnitsLast = 43791;
constexpr int kUnitGapFirst = 36592; // belongs to no memory block
constexpr int kUnitGapLast = 36607;

constexpr int kMacrosFirst = 43792;
constexpr int kMacrosLast = 47871;
constexpr int kGroupsFirst = 47872;
constexpr int kGroupsLast = 49471;
constexpr int kGroupAreaLast = 60671; // the groups step sends 47872..60671

constexpr int kSwitchingTimesFirst = 60672;
constexpr int kSwitchingTimesLast = 61695;

constexpr int kCircuits = 512;
constexpr int kMacros = 255;
constexpr int kMacroBytes = 16;
constexpr int kGroups = 50;
constexpr int kGroupBytes = 32;
constexpr int kSwitchingTimes = 256;
constexpr int kSwitchingTimeBytes = 4;
constexpr int kLogbookEntries = 240;
constexpr int kLogbookEntryBytes = 16;
constexpr int kMemoryBlocks = 72;   // rows 0..71 of unit_daten
constexpr int kAmpUnits = 32;       // units 1..32 are amplifier or relay units,
constexpr int kFirstPowerUnit = 33; // units 33..39 power units
constexpr int kLastPowerUnit = 39;
constexpr int kLoudspeakerLists = 4; // LS IDs of an amplifier unit

// Byte f of macro m, of group g and of switching-time entry e (all counted from 1).
constexpr int macroAddress(int m, int f) {
    return kMacrosFirst + kMacroBytes * (m - 1) + (f - 1);
}
constexpr int groupAddress(int g, int f) {
    return kGroupsFirst + kGroupBytes * (g - 1) + (f - 1);
}
constexpr int switchingTimeAddress(int e, int f) {
    return kSwitchingTimesFirst + kSwitchingTimeBytes * (e - 1) + (f - 1);
}
} // namespace layout
