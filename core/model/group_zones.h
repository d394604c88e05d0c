#pragma once

class SystemModel;

// A group keeps its zones as bits in gruppendaten: zone z (1 .. 256) is bit (z - 1) % 8 of the group's
// byte (z - 1) / 8 + 1, the way the unit reads them.
bool groupHasZone(const SystemModel& model, int group, int zone);
void setGroupZone(SystemModel& model, int group, int zone, bool on);
