/*
 * Reads and sets the bit for one zone of a group in the model's gruppendaten bytes.
 */
#include "core/model/group_zones.h"

#include "core/model/system_model.h"

namespace {
int byteOf(int zone) {
    // Zone 9 gives byte 2 with mask 1, and zone 8 gives byte 1 with mask 1 << 7 = 128.
    return (zone - 1) / 8 + 1;
}

int maskOf(int zone) {
    return 1 << ((zone - 1) % 8);
}
} // namespace

bool groupHasZone(const SystemModel& model, int group, int zone) {
    return (model.gruppendaten(group, byteOf(zone)) & maskOf(zone)) != 0;
}

void setGroupZone(SystemModel& model, int group, int zone, bool on) {
    std::uint8_t& byte = model.gruppendaten(group, byteOf(zone));
    byte = static_cast<std::uint8_t>(on ? byte | maskOf(zone) : byte & ~maskOf(zone));
}
