/*
 * Adds up the bytes of complete frames per transfer from the frame lengths that frames gives for
 * each code, so the progress display has its total before the transfer starts.
 */
#include "cli/transfer_sizes.h"

#include "core/model/image_layout.h"

namespace transfer_sizes {
namespace {
constexpr int kHeader = 2; // start byte and code
constexpr int kControlFrame = 5;
} // namespace

qint64 readAll() {
    return frames::responseFrameLength(frames::befehl_gongzeiten) +
           frames::responseFrameLength(frames::befehl_systemdaten);
}

qint64 logbook() {
    return frames::responseFrameLength(frames::befehl_logbuch);
}

qint64 measuredValues() {
    return frames::responseFrameLength(frames::befehl_messwerte);
}

qint64 dataFrame(frames::Code code) {
    return kHeader + frames::requestPayloadLength(code) + 1;
}

qint64 writeAll(bool levelThree) {
    // Three control frames of fixed length open and close the sequence.
    qint64 bytes = 3 * kControlFrame; // start, end twice
    for (frames::Code code : {frames::befehl_cu1, frames::befehl_cu2, frames::befehl_makros,
                              frames::befehl_rufgruppen, frames::befehl_gongzeiten, frames::befehl_messwerte})
        bytes += dataFrame(code);
    // Row 0 is skipped; a row of four cells counts 2 + 1 + 4 + 1 = 8 bytes.
    for (int row = 1; row < layout::kMemoryBlocks; ++row)
        bytes += kHeader + 1 + frames::unitRowCells(row, levelThree) + 1;
    return bytes;
}
} // namespace transfer_sizes
