#pragma once

#include "core/model/bounded_table.h"
#include "core/model/image_layout.h"

#include <cstdint>

// `systemdaten`: the byte image of the central unit's configuration memory, addresses 0..65000.
using SystemImage = Table1<std::uint8_t, layout::kLastAddress>;
