#include "core/catalogue/catalogue_builder.h"

// The areas outside every record that no window shows: those the unit reports and the Manager never
// writes back ("nur gelesen"), and those it writes or keeps in files without any window showing them
// ("nicht belegt").
namespace {
struct Area {
    Unshown kind;
    int first;
    int last;
};

constexpr Area kAreas[] = {
    {Unshown::ReadOnly, 8704, 8964},   // before the first settings block
    {Unshown::NotUsed, 8968, 8972},    // system data
    {Unshown::NotUsed, 8992, 8992},    // system data
    {Unshown::NotUsed, 9006, 9006},    // system data
    {Unshown::NotUsed, 9023, 9215},    // after the a/b port
    {Unshown::NotUsed, 9312, 9343},    // after the installation data
    {Unshown::NotUsed, 24624, 30207},  // after the labels
    {Unshown::ReadOnly, 30720, 30879}, // between the settings blocks
    {Unshown::NotUsed, 30894, 30899},  // second settings block, after the passwords
    {Unshown::NotUsed, 30901, 30905},  // second settings block, after the pilot-tone level
    {Unshown::NotUsed, 30914, 30941},  // second settings block, after the installation ID
    {Unshown::ReadOnly, 30942, 30943}, // before the tolerances
    {Unshown::ReadOnly, 34528, 34543}, // memory block 0
    {Unshown::ReadOnly, 36592, 36607}, // between the amplifier and the power units, in no block
    {Unshown::NotUsed, 36720, 36751},  // memory blocks 40..43, always sent as zeros
    {Unshown::NotUsed, 49472, 60671},  // sent with the groups
    {Unshown::NotUsed, 61696, 65000},  // kept in files only
};
} // namespace

void addUnshownAreas(CatalogueBuilder& b) {
    for (const Area& area : kAreas)
        b.addUnshown(area.kind, QString(), 0, area.first, area.last);
}
