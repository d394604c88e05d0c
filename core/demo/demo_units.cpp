#include "core/demo/demo_parts.h"
#include "core/model/system_model.h"

// Unit and station rows of the demo installation. Field numbers are the columns of unit_daten.
namespace demo::parts {
namespace {
struct AmplifierUnit {
    int row;
    int type;       // 1 amplifier unit, 2 relay unit
    int firstGroup; // loudspeaker groups firstGroup .. firstGroup + 3 feed the 16 lines
    bool circuitB;  // the lines are the B circuits of their zones
    int inputCard;  // 0 none
    int standby;    // field 8: 16 * assignment + priority
    int routing;    // field 33
    int relayTypes; // field 16
    int musicZone;  // fields 54, 55
};

constexpr AmplifierUnit kAmplifierUnits[] = {
    {1, 1, 1, false, 1, 0x13, 0x00, 0x00, 1},  {2, 1, 1, true, 2, 0x00, 0x0F, 0x81, 1},
    {3, 1, 5, false, 3, 0x25, 0x00, 0x00, 2},  {4, 1, 5, true, 4, 0x00, 0x00, 0x00, 2},
    {5, 1, 9, false, 0, 0x00, 0x30, 0x10, 3},  {6, 1, 13, false, 0, 0x47, 0x00, 0x00, 0},
    {7, 2, 17, false, 5, 0x00, 0x00, 0x0F, 0}, {8, 2, 21, false, 0, 0x00, 0x00, 0x00, 0},
};
} // namespace

void amplifierUnits(SystemModel& model) {
    for (const AmplifierUnit& unit : kAmplifierUnits) {
        const int u = unit.row;
        const int firstZone = 4 * unit.firstGroup - 3;
        const int circuit = unit.circuitB ? 128 : 0;
        setRow(model, u, 1,
               {unit.type, unit.firstGroup + circuit, unit.firstGroup + 1 + circuit,
                unit.firstGroup + 2 + circuit, unit.firstGroup + 3 + circuit});
        setRow(model, u, 6, {2 * u - 1, 2 * u, unit.standby, 0, 16, 16, 16, 4});
        setRow(model, u, 14, {0xFF, unit.circuitB ? 0xFF : 0x0F, unit.relayTypes, 3 + u % 3, 0});
        setRow(model, u, 19, {0xFF, 0xFF, 0xFF, 0xFF});
        setRow(model, u, 23, {1, 0, 36, 7, 8});
        setRow(model, u, 28, {u % 2 + 1, 1, 32, 6, 9});
        setRow(model, u, 33, {unit.routing, 0});
        for (int k = 0; k < 8; ++k) {
            model.unit_daten(u, 35 + k) = static_cast<std::int16_t>(firstZone + 2 * k - 1);
            model.unit_daten(u, 43 + k) = static_cast<std::int16_t>((10 * k + 5 * u) % 99);
        }
        setRow(model, u, 51, {unit.inputCard, 0xFF, 0x0F, unit.musicZone, unit.musicZone});
    }
}

void powerUnits(SystemModel& model) {
    // type, battery, field 3, ..., active outputs (field 15), software revision (field 16)
    setRow(model, 33, 1, {3, 2, 0});
    setRow(model, 33, 15, {63, 2});
    setRow(model, 34, 1, {3, 3, 0});
    setRow(model, 34, 15, {35, 2});
}

void fireBrigadeStations(SystemModel& model) {
    // KSXFW: priority, ALARM macro, chime, bus, chime and microphone volume, -, function bits,
    // revision, then three keys: zone 1, group 7, general call.
    setRow(model, 44, 1, {4, 2, 2, 3, 1, 56, 60, 0, 3, 3, 1, 0, 2, 7, 5, 0});
    // FES: priority, chime duration, four volumes, function bits, warning and evacuation signal,
    // alarm-area key zone 12, -, -, signal volumes.
    setRow(model, 45, 1, {11, 1, 3, 60, 58, 65, 50, 1, 2, 3, 1, 11, 0, 0, 64, 66});
}

void callStations(SystemModel& model) {
    // KSX200 at the gate: six macro keys.
    setRow(model, 48, 1, {6, 10, 0x03, 1, 1, 2, 3, 4, 5, 6, 1, 54, 60, 0});
    model.unit_daten(48, 40) = 5;
    // KSX10 at the reception: nine function keys of every type.
    setRow(model, 49, 1, {7, 20, 0x09, 2, 0, 0, 0, 0, 0, 0, 2, 50, 56, 3});
    setRow(model, 49, 17, {1, 2, 3, 4, 5, 6, 1, 0, 2});
    setRow(model, 49, 27, {0, 3, 0, 2, 1, 2, 4, 1, 4});
    model.unit_daten(49, 40) = 2;
    // KSXU-NET interface: relays and inputs.
    setRow(model, 50, 1, {12, 30, 90, 10, 60, 55, 0x06, 0, 0x01, 0x02});
    setRow(model, 50, 11, {1, 2, 3, 0, 10, 20, 30, 99});
    setRow(model, 50, 20, {0xFF, 0, 2, 3, 0, 0, 5, 6, 0, 7, 2, 5});
    model.unit_daten(50, 40) = 1;
    // KSXU-KSX interface with the columns its type fixes.
    setRow(model, 51, 1, {13, 40, 0x03, 0, 60, 50, 0x3C, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 3, 0});
    setRow(model, 51, 21, {2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 3, 4, 5, 6, 7, 8});
    model.unit_daten(51, 40) = 1;
    // A second desk station and a second KSX10 in the upper floor.
    setRow(model, 52, 1, {6, 15, 0x01, 0, 4, 1, 0, 0, 7, 9, 2, 54, 54, 0});
    model.unit_daten(52, 40) = 5;
    setRow(model, 53, 1, {7, 25, 0x01, 0, 0, 0, 0, 0, 0, 0, 1, 56, 56, 0});
    setRow(model, 53, 17, {1, 1, 1, 1, 2, 2, 3, 4, 6});
    setRow(model, 53, 27, {16, 17, 18, 19, 2, 5, 0, 8, 1});
    model.unit_daten(53, 40) = 2;
}
} // namespace demo::parts
