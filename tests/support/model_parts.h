#pragma once

#include "core/model/bounded_table.h"
#include "core/model/image_layout.h"
#include "core/model/system_model.h"

#include <cstring>
#include <utility>

// The model split into the parts that data from outside may change, so that a test can say which
// parts a file or an answer from the unit was allowed to touch.
enum ModelPart : unsigned {
    kImageBelowFile = 1u << 0,     // systemdaten 0..8703: neither files nor answers hold it
    kImageReceived = 1u << 1,      // 8704..60671, what the system-data answer carries
    kImageAboveReceived = 1u << 2, // 60672..65000, the rest of a configuration file
    kUnits = 1u << 3,
    kMacros = 1u << 4,
    kGroups = 1u << 5,
    kSwitchingTimes = 1u << 6,
    kMeasuredValues = 1u << 7,
    kLogbook = 1u << 8,
    kSpecialFunctions = 1u << 9,
    kLabels = 1u << 10,
    kRest = 1u << 11, // block table, station keys, port list
};

// What a good system-data answer or a loaded configuration file carries into the model: the image
// and the tables unpacked from it (a file with the switching times, the answer without).
constexpr unsigned kImageAndTables = kImageReceived | kUnits | kMacros | kGroups | kMeasuredValues | kLabels;

// The parts in which a and b differ; 0 when their data is identical.
inline unsigned differingParts(const SystemModel& a, const SystemModel& b) {
    auto sameImage = [&](int first, int last) {
        return std::memcmp(a.systemdaten.data() + first, b.systemdaten.data() + first,
                           static_cast<std::size_t>(last - first + 1)) == 0;
    };
    auto sameLabels = [&] {
        for (LabelKind kind : kAllLabelKinds)
            for (int n = 0; n <= labelSpec(kind).upper; ++n)
                if (a.bezeichnungen(kind, n) != b.bezeichnungen(kind, n))
                    return false;
        return true;
    };
    const std::pair<unsigned, bool> parts[] = {
        {kImageBelowFile, sameImage(0, layout::kFileFirst - 1)},
        {kImageReceived, sameImage(layout::kReceivedFirst, layout::kReceivedLast)},
        {kImageAboveReceived, sameImage(layout::kReceivedLast + 1, layout::kLastAddress)},
        {kUnits, a.unit_daten == b.unit_daten},
        {kMacros, a.makrodaten == b.makrodaten},
        {kGroups, a.gruppendaten == b.gruppendaten},
        {kSwitchingTimes, a.gongzeiten == b.gongzeiten},
        {kMeasuredValues, a.messwerte == b.messwerte},
        {kLogbook, a.logbuchdaten == b.logbuchdaten},
        {kSpecialFunctions, a.sonderfunktionen == b.sonderfunktionen},
        {kLabels, sameLabels()},
        {kRest,
         a.block_tabelle == b.block_tabelle && a.ksxz_daten == b.ksxz_daten && a.com_ports == b.com_ports},
    };
    unsigned differing = 0;
    for (const auto& [part, same] : parts)
        if (!same)
            differing |= part;
    return differing;
}

// Whether a and b agree in every cell outside rows 1..rows and columns 1..cols, the cells a file of
// that shape does not hold.
template <typename T, int Rows, int Cols>
bool sameOutside(const Table2<T, Rows, Cols>& a, const Table2<T, Rows, Cols>& b, int rows, int cols) {
    for (int r = 0; r <= Rows; ++r)
        for (int c = 0; c <= Cols; ++c) {
            const bool inFile = r >= 1 && r <= rows && c >= 1 && c <= cols;
            if (!inFile && a(r, c) != b(r, c))
                return false;
        }
    return true;
}
