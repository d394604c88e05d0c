/*
 * Rebuilds the unit's configuration image from a model filled by a read, copying its system data
 * and overlaying the switching times at their addresses, and formats the comparison heading with
 * the read time.
 */
#include "core/protocol/unit_reading.h"

#include "core/model/image_layout.h"
#include "core/model/shown_time.h"
#include "core/model/system_model.h"

namespace unit_reading {
SystemImage unitImage(const SystemModel& target) {
    SystemImage image = target.systemdaten;
    for (int e = 1; e <= layout::kSwitchingTimes; ++e)
        for (int f = 1; f <= layout::kSwitchingTimeBytes; ++f)
            image(layout::switchingTimeAddress(e, f)) = target.gongzeiten(e, f);
    return image;
}

QString sourceName(const QDateTime& readAt) {
    return QStringLiteral("Zentrale (gelesen %1)").arg(shownTime(readAt));
}
} // namespace unit_reading
