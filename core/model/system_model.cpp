#include "core/model/system_model.h"

namespace {
struct BlockRun {
    int firstRow;
    int lastRow;
    int length;
};

// Rows 33..47 follow each other without a gap; the 16 bytes before row 33 belong to no block.
constexpr BlockRun kRunFrom36608[] = {{33, 39, 16}, {40, 43, 8}, {44, 47, 32}};
} // namespace

SystemModel::SystemModel() {
    block_tabelle_aufbauen();
    startwerte_setzen();
}

void SystemModel::block_tabelle_aufbauen() {
    block_tabelle.fill(0);
    auto place = [this](int row, int start, int length) {
        block_tabelle(row, 0) = start;
        block_tabelle(row, 1) = length;
    };
    place(0, 34528, 16);
    int address = 34544;
    for (int b = 1; b <= 32; ++b, address += 64)
        place(b, address, 64);
    address = 36608;
    for (const BlockRun& run : kRunFrom36608)
        for (int b = run.firstRow; b <= run.lastRow; ++b, address += run.length)
            place(b, address, run.length);
    address = 36880;
    for (int b = 48; b <= 71; ++b, address += 288)
        place(b, address, 288);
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
