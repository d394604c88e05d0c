/*
 * Builds a model with the block address table filled from memory_blocks, and with start values for
 * the switching times, the first measured-value column and every label.
 */
#include "core/model/system_model.h"

#include "core/model/memory_blocks.h"

SystemModel::SystemModel() {
    block_tabelle_aufbauen();
    startwerte_setzen();
}

void SystemModel::block_tabelle_aufbauen() {
    // Rows past the last memory block keep 0.
    block_tabelle.fill(0);
    for (int b = 0; b < layout::kMemoryBlocks; ++b) {
        const memory_blocks::Place place = memory_blocks::of(b);
        block_tabelle(b, 0) = place.start;
        block_tabelle(b, 1) = place.length;
    }
}

void SystemModel::startwerte_setzen() {
    for (int e = 0; e <= gongzeiten.rows; ++e) {
        gongzeiten(e, 1) = 255;
        for (int f = 2; f <= 4; ++f)
            gongzeiten(e, f) = 0;
    }
    for (int a = 1; a <= layout::kCircuits; ++a) {
        messwerte(a, 1, 1) = 255;
        messwerte(a, 1, 2) = 255;
    }
    bezeichnungen.vorbelegen();
}
