#pragma once

#include <QStringList>
#include <optional>

// What the fire-brigade window shows for one entry of its type list `GID`.
struct KsxfwStationType {
    bool bus;                     // `KSX_BUS`
    bool chime;                   // `vor_signal`
    bool volumes;                 // `Laut_vor`, `Laut_mikro`
    QStringList functionCaptions; // `ksxfw_stoer` 0 and 1 under "Funktionen"; none: hidden
    bool standardKeys;            // "Standardtasten": keys 1..3 and the ALARM key
    bool alarmArea;               // "Alarmierungsbereich": key 3 alone
    bool evacuationSignals;       // chime duration, pilot and NF volume, warning and evacuation signals
};

constexpr int kKsxfwCode = 4;
constexpr int kFesCode = 11;

// The type of a stored code. A code without an entry, and no choice at all, show only the controls
// every station has.
const KsxfwStationType& ksxfwStationType(std::optional<int> code);
