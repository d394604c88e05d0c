/*
 * Builds the outgoing data frames from a SystemModel. Each function gathers a payload, either a
 * slice of the systemdaten image or values read from a working table, and passes it with its code
 * to frames::dataFrame or frames::unitFrame. The functions share no state, so they can be called
 * in any order.
 */
#include "core/protocol/model_frames.h"

#include "core/model/system_model.h"
#include "core/protocol/frames.h"

using namespace layout;

namespace model_frames {
namespace {
// Takes last - first + 1 bytes starting at data() + first, so both ends count: first 10 and last
// 12 give 3 bytes.
QByteArray imageRegion(const SystemModel& model, int first, int last) {
    return QByteArray(reinterpret_cast<const char*>(model.systemdaten.data() + first), last - first + 1);
}
} // namespace

QByteArray firstSettingsBlock(const SystemModel& model) {
    return frames::dataFrame(frames::befehl_cu1, imageRegion(model, kCu1First, kCu1Last));
}

QByteArray secondSettingsBlock(const SystemModel& model) {
    return frames::dataFrame(frames::befehl_cu2, imageRegion(model, kCu2First, kCu2Last));
}

QByteArray unitRow(const SystemModel& model, int row, int cells) {
    QByteArray payload(cells, '\0');
    // Cell j goes to payload[j - 1]. A value other than -1 keeps only the low byte that the char
    // cast leaves.
    for (int j = 1; j <= cells; ++j)
        payload[j - 1] = static_cast<char>(model.unit_daten(row, j) == -1 ? 0 : model.unit_daten(row, j));
    return frames::unitFrame(row, payload);
}

QByteArray groupArea(const SystemModel& model) {
    return frames::dataFrame(frames::befehl_rufgruppen, imageRegion(model, kGroupsFirst, kGroupAreaLast));
}

QByteArray macroArea(const SystemModel& model) {
    return frames::dataFrame(frames::befehl_makros, imageRegion(model, kMacrosFirst, kMacrosLast));
}

QByteArray switchingTimes(const SystemModel& model) {
    QByteArray payload;
    payload.reserve(kSwitchingTimes * kSwitchingTimeBytes);
    // The entry is the outer loop, so byte f of entry e lands at payload index
    // kSwitchingTimeBytes*(e-1)+f-1, the order in which the receiver reads it back.
    for (int e = 1; e <= kSwitchingTimes; ++e)
        for (int f = 1; f <= kSwitchingTimeBytes; ++f)
            payload.append(static_cast<char>(model.gongzeiten(e, f)));
    return frames::dataFrame(frames::befehl_gongzeiten, payload);
}

QByteArray tolerances(const SystemModel& model) {
    QByteArray payload;
    payload.reserve(kCircuits);
    for (int a = 1; a <= kCircuits; ++a)
        payload.append(static_cast<char>(model.messwerte(a, 4, 1)));
    return frames::dataFrame(frames::befehl_messwerte, payload);
}
} // namespace model_frames
