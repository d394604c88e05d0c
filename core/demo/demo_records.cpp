#include "core/demo/demo_parts.h"
#include "core/model/image_layout.h"
#include "core/model/system_model.h"

#include <array>

// What the central unit has recorded itself: the logbook and the impedance measurements.
namespace demo::parts {
namespace {
// Bytes 1..16: event, unit id, unit type, priority, signal, fault detail, macro, line side, kind of
// location, location number, state, minute, hour, day, month, year.
constexpr std::array<std::array<int, 16>, 20> kLogbook = {{
    {14, 0, 0, 0, 0, 0, 0, 0, 32, 4, 1, 5, 8, 6, 1, 25},     // login at level 4
    {16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 12, 8, 6, 1, 25},     // new system data received
    {15, 0, 0, 0, 0, 0, 0, 0, 32, 4, 0, 40, 8, 6, 1, 25},    // logout
    {2, 0, 0, 40, 4, 0, 4, 0, 2, 1, 1, 30, 7, 7, 1, 25},     // chime on, group 1
    {2, 0, 0, 40, 4, 0, 4, 0, 2, 1, 0, 31, 7, 7, 1, 25},     // chime off
    {3, 1, 1, 0, 0, 2, 0, 1, 1, 4, 1, 5, 14, 7, 1, 25},      // line 4 B open
    {3, 1, 1, 0, 0, 2, 0, 1, 1, 4, 0, 50, 15, 7, 1, 25},     // ... cleared
    {4, 2, 1, 0, 0, 0, 0, 0, 1, 7, 1, 0, 3, 8, 1, 25},       // impedance deviation line 7 A
    {5, 3, 1, 0, 0, 0, 0, 0, 4, 5, 1, 12, 9, 9, 1, 25},      // amplifier fault
    {6, 3, 1, 0, 0, 0, 0, 0, 4, 6, 1, 12, 9, 9, 1, 25},      // standby amplifier switched in
    {8, 33, 3, 0, 0, 5, 0, 0, 26, 1, 1, 45, 11, 10, 1, 25},  // mains failure, on battery
    {8, 34, 3, 0, 0, 7, 0, 0, 10, 2, 1, 20, 2, 11, 1, 25},   // battery fault
    {9, 1, 1, 0, 0, 1, 0, 0, 11, 3, 1, 33, 16, 13, 1, 25},   // input 3 short circuit
    {10, 49, 7, 0, 0, 0, 0, 0, 27, 0, 1, 2, 10, 14, 1, 25},  // transmission error on bus 1
    {11, 0, 0, 0, 0, 0, 0, 0, 12, 0, 1, 15, 6, 15, 1, 25},   // MP3 module: SD card
    {13, 44, 4, 0, 0, 0, 0, 0, 15, 0, 1, 0, 12, 16, 1, 25},  // emergency microphone capsule
    {17, 0, 0, 0, 0, 0, 0, 0, 21, 0, 1, 30, 13, 17, 1, 25},  // A circuits switched off
    {19, 45, 11, 0, 0, 0, 0, 0, 29, 0, 1, 10, 9, 20, 1, 25}, // FES operating panel
    {3, 2, 1, 0, 0, 3, 0, 0, 1, 12, 1, 8, 10, 22, 1, 25},    // earth fault line 12 A
    {18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 7, 23, 1, 25},     // reset
}};

constexpr int kNotMeasured = 0xFFFF;
constexpr int kOpenLine = 60000;

struct Impedances {
    int oneKilohertz;
    int reference;
    int current;
};

// Circuits A of zones 1..96 and B of zones 1..32 are wired (see the amplifier units).
bool wired(int record) {
    return record <= kZones || (record > 256 && record <= 256 + 32);
}

Impedances measured(int record) {
    if (!wired(record))
        return {kNotMeasured, kNotMeasured, kNotMeasured};
    const int reference = 150 + (record * 37) % 650;
    int current = reference + (record % 5) - 2;
    if (record == 7)
        current = reference * 135 / 100; // outside its tolerance
    if (record == 260)
        current = kOpenLine;
    return {reference + record % 7, reference, current};
}

void setPair(SystemModel& model, int record, int value, int i) {
    model.messwerte(record, i, 1) = static_cast<std::int16_t>(value >> 8);
    model.messwerte(record, i, 2) = static_cast<std::int16_t>(value & 0xFF);
}
} // namespace

void logbook(SystemModel& model) {
    for (int e = 1; e <= static_cast<int>(kLogbook.size()); ++e)
        for (int k = 1; k <= 16; ++k)
            model.logbuchdaten(e, k) = static_cast<std::uint8_t>(kLogbook[e - 1][k - 1]);
}

void measuredValues(SystemModel& model) {
    for (int record = 1; record <= layout::kCircuits; ++record) {
        const Impedances values = measured(record);
        setPair(model, record, values.oneKilohertz, 1);
        setPair(model, record, values.reference, 2);
        setPair(model, record, values.current, 3);
        model.messwerte(record, 4, 1) = static_cast<std::int16_t>(record % 10 == 0 ? 30 : 20);
    }
    // Packing never writes the measured pairs (the unit measures them), so they go into the image here.
    int address = layout::kValuePairsFirst;
    for (int record = 1; record <= layout::kCircuits; ++record)
        for (int i = 1; i <= 3; ++i)
            for (int half = 1; half <= 2; ++half)
                model.systemdaten(address++) = static_cast<std::uint8_t>(model.messwerte(record, i, half));
}
} // namespace demo::parts
