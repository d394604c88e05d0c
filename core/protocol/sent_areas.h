#pragma once

#include "core/model/system_image.h"

// What "Systemdaten schreiben" puts into the unit: both settings blocks, the tolerances, unit rows 1..71
// by the cells their frames carry at the granted level (the amplifier rows 53 of 64 at level 3, the
// power units 15 of 16), macros, the group area and the switching times. The rest of what the unit
// reports (the bytes before and between the settings blocks, measured values, memory block 0) is
// never written back.
namespace sent_areas {
bool sentByWriteAll(int address, bool levelThree);

// The unit's image after a complete write-all of packed, within the areas it sends: rows 40..43 always
// go out as zeros.
SystemImage asSent(const SystemImage& packed);
} // namespace sent_areas
