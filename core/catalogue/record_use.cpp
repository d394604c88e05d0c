/*
 * Decides, from the stored bytes, whether a record holds something and which zones the amplifier
 * units put on their lines. Each test finds a field by the caption its catalogue entry shows for
 * the record (recordEntries, then caption). It then reads the byte at that entry's first address.
 * usedZones combines isInUse over the amplifier units with zonesOfLines for each of their
 * loudspeaker lists.
 */
#include "core/catalogue/record_use.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/schedule_lists.h"
#include "core/catalogue/unit_lists.h"
#include "core/decoding/switching_time_order.h"
#include "core/model/image_layout.h"

#include <algorithm>

namespace record_use {
namespace {
using Id = CatalogueWindowId;
constexpr int kZonesPerGroup = 4;
constexpr int kGroupsPerCircuit = 64;

// The stored byte of the field that a record's window captions so; fields with a caption of their
// own stand in every image under it.
int storedByte(const SystemImage& image, Id window, int recordNumber, const QString& caption) {
    const std::vector<const CatalogueEntry*>& entries = recordEntries(window, recordNumber);
    const auto field = std::find_if(entries.begin(), entries.end(), [&](const CatalogueEntry* entry) {
        return entry->caption(image) == caption;
    });
    // If no entry of the record carries the caption, the result is 0, the same as an empty byte.
    return field == entries.end() ? 0 : image((*field)->first());
}

bool anyZone(const SystemImage& image, int group) {
    const std::vector<const CatalogueEntry*>& entries = recordEntries(Id::Gruppen, group);
    // A group counts as used when any of its bytes, other than those of the "Bezeichnung" entry,
    // is non-zero, that is, when a zone box is set.
    return std::any_of(entries.begin(), entries.end(), [&](const CatalogueEntry* entry) {
        return entry->caption(image) != QLatin1String("Bezeichnung") && image(entry->first()) != 0;
    });
}
} // namespace

bool isInUse(const SystemImage& image, CatalogueWindowId window, int recordNumber) {
    switch (window) {
    case Id::Amp:
    case Id::Power:
    case Id::Ksx:
    case Id::Ksxfw:
        return storedByte(image, window, recordNumber, QStringLiteral("Typ")) != 0;
    case Id::Makros:
        return storedByte(image, window, recordNumber, schedule_lists::macroFieldCaptions().at(1)) != 0;
    case Id::Gruppen:
        return anyZone(image, recordNumber);
    case Id::Schaltzeiten:
        return storedByte(image, window, recordNumber, QStringLiteral("Stunden")) !=
               switching_time_order::kFreeHour;
    case Id::Eingangszuordnung:
        return storedByte(image, window, recordNumber, QStringLiteral("Makro")) != 0;
    // Windows not named here report every record as in use.
    default:
        return true;
    }
}

QList<int> zonesOfLines(const SystemImage& image, int unit, int lsId) {
    const int code = storedByte(image, Id::Amp, unit, QStringLiteral("LS %1 ID").arg(lsId));
    // The position is the code's index in the loudspeaker group list: -1 for an unknown code, and
    // 0 for the list's first entry. Both give no zones.
    const int position = unit_lists::loudspeakerGroupCodes().indexOf(code);
    if (position <= 0)
        return {};
    // Positions above 64 are reduced by 64 to the same group. For example, position 66 gives group
    // 2, whose zones run from 4·2 - 4 + 1 = 5 to 8.
    const int group = position <= kGroupsPerCircuit ? position : position - kGroupsPerCircuit;
    QList<int> zones;
    for (int zone = kZonesPerGroup * group - kZonesPerGroup + 1; zone <= kZonesPerGroup * group; ++zone)
        zones << zone;
    return zones;
}

QList<int> usedZones(const SystemImage& image) {
    QList<int> zones;
    for (int unit = 1; unit <= layout::kAmpUnits; ++unit) {
        if (!isInUse(image, Id::Amp, unit))
            continue;
        for (int lsId = 1; lsId <= layout::kLoudspeakerLists; ++lsId)
            zones << zonesOfLines(image, unit, lsId);
    }
    // Several lists may name the same group, so sorting and then std::unique leave each zone once,
    // in ascending order.
    std::sort(zones.begin(), zones.end());
    zones.erase(std::unique(zones.begin(), zones.end()), zones.end());
    return zones;
}
} // namespace record_use
