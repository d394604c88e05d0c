#pragma once

#include "core/protocol/frames.h"

#include <QtGlobal>

// Bytes a transfer moves over the line, frames complete, for the progress display.
namespace transfer_sizes {
// The switching-time and system-data answers.
qint64 readAll();
qint64 logbook();
qint64 measuredValues();
// One data frame of the PC with this code.
qint64 dataFrame(frames::Code code);
// Every frame of the write-all sequence, each sent once.
qint64 writeAll(bool levelThree);
} // namespace transfer_sizes
