/*
 * Moves the working tables and labels between SystemModel and its byte image. tabellen_auspacken
 * reads every table from the image. tabellen_packen and packedImage first run findUnpackableCell,
 * so a value that fits no byte stops them before anything is written, and then both use packInto.
 * tabellen_packen writes into the model's own image and also turns -1 unit cells into 0 in the
 * table. packedImage packs into a copy and leaves the model unchanged.
 */
#include "core/model/packing.h"

#include "core/model/system_model.h"

using namespace layout;

namespace {
// Checks the unit cells first, where -1 is allowed as the "not set" marker, and then column 4 of
// the tolerance table. The first value out of range is reported with its row and column.
std::optional<PackError> findUnpackableCell(const SystemModel& model) {
    for (int b = 0; b < kMemoryBlocks; ++b)
        for (int j = 1; j <= model.blockLength(b); ++j) {
            const int value = model.unit_daten(b, j);
            if (value != -1 && (value < 0 || value > 255))
                return PackError{QStringLiteral("unit_daten"), b, j, value};
        }
    for (int a = 1; a <= kCircuits; ++a) {
        const int value = model.messwerte(a, 4, 1);
        if (value < 0 || value > 255)
            return PackError{QStringLiteral("messwerte"), a, 4, value};
    }
    return std::nullopt;
}

// The tables and labels into an image; a -1 unit cell goes in as 0. The caller has made sure that
// every cell fits a byte.
void packInto(const SystemModel& model, SystemImage& image) {
    for (int b = 0; b < kMemoryBlocks; ++b)
        for (int j = 1; j <= model.blockLength(b); ++j) {
            const int value = model.unit_daten(b, j);
            // Cell j of block b lands at blockStart(b) + j - 1, so cell 1 is the first byte of the
            // block.
            image(model.blockStart(b) + j - 1) = static_cast<std::uint8_t>(value == -1 ? 0 : value);
        }
    for (int m = 1; m <= kMacros; ++m)
        for (int f = 1; f <= kMacroBytes; ++f)
            image(macroAddress(m, f)) = model.makrodaten(m, f);
    for (int g = 1; g <= kGroups; ++g)
        for (int k = 1; k <= kGroupBytes; ++k)
            image(groupAddress(g, k)) = model.gruppendaten(g, k);
    for (int e = 1; e <= kSwitchingTimes; ++e)
        for (int f = 1; f <= kSwitchingTimeBytes; ++f)
            image(switchingTimeAddress(e, f)) = model.gongzeiten(e, f);
    // kToleranceBase + a puts circuit 1 one byte past the base.
    for (int a = 1; a <= kCircuits; ++a)
        image(kToleranceBase + a) = static_cast<std::uint8_t>(model.messwerte(a, 4, 1));
    model.bezeichnungen.packen(image);
}
} // namespace

QString PackError::message() const {
    return QStringLiteral(
               "Die Daten können nicht übernommen werden: %1(%2, %3) enthält %4, erlaubt sind 0 bis 255.")
        .arg(table)
        .arg(row)
        .arg(column)
        .arg(value);
}

void tabellen_auspacken(SystemModel& model, bool ohne_gongzeiten) {
    const SystemImage& image = model.systemdaten;
    for (int b = 0; b < kMemoryBlocks; ++b)
        for (int j = 1; j <= model.blockLength(b); ++j)
            model.unit_daten(b, j) = image(model.blockStart(b) + j - 1);
    for (int m = 1; m <= kMacros; ++m)
        for (int f = 1; f <= kMacroBytes; ++f)
            model.makrodaten(m, f) = image(macroAddress(m, f));
    for (int g = 1; g <= kGroups; ++g)
        for (int k = 1; k <= kGroupBytes; ++k)
            model.gruppendaten(g, k) = image(groupAddress(g, k));
    if (!ohne_gongzeiten)
        for (int e = 1; e <= kSwitchingTimes; ++e)
            for (int f = 1; f <= kSwitchingTimeBytes; ++f)
                model.gongzeiten(e, f) = image(switchingTimeAddress(e, f));
    for (int a = 1; a <= kCircuits; ++a)
        model.messwerte(a, 4, 1) = image(kToleranceBase + a);
    // The value pairs are only read here and never packed. Each circuit takes three pairs in a
    // row, so j moves by 2 for each pair and by 6 for each circuit.
    int j = kValuePairsFirst;
    for (int a = 1; a <= kCircuits; ++a)
        for (int i = 1; i <= 3; ++i, j += 2) {
            model.messwerte(a, i, 1) = image(j);
            model.messwerte(a, i, 2) = image(j + 1);
        }
    model.bezeichnungen_auspacken();
}

std::optional<PackError> tabellen_packen(SystemModel& model) {
    if (std::optional<PackError> error = findUnpackableCell(model))
        return error;
    // Runs only after the check has passed, so the table is left untouched when an error is
    // returned.
    for (int b = 0; b < kMemoryBlocks; ++b)
        for (int j = 1; j <= model.blockLength(b); ++j)
            if (model.unit_daten(b, j) == -1)
                model.unit_daten(b, j) = 0;
    packInto(model, model.systemdaten);
    return std::nullopt;
}

std::variant<SystemImage, PackError> packedImage(const SystemModel& model) {
    if (std::optional<PackError> error = findUnpackableCell(model))
        return *error;
    SystemImage image = model.systemdaten;
    packInto(model, image);
    return image;
}
