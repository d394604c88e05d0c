#pragma once

#include <QStringList>
#include <optional>

// Which columns of a call-station row a type shows and takes over.
enum class KsxColumns {
    None,      // a code without a type entry: a take-over keeps the code and stores only the priority
    Desk,      // "keine", "KSX200", "KSX10": settings, macro keys and function keys
    Net,       // "KSXU-NET": priorities, volumes, status, relays and inputs
    Interface, // "KSXU-KSX": settings, status, and the columns 8..36 its type fixes
};

enum class KsxKeySet { None, MacroKeys, FunctionKeys };

enum class KsxInterfaceGroup { None, Full, StatusOnly };

// What the window shows for one entry of the type list `GID`.
struct KsxStationType {
    KsxColumns columns;
    bool bus;                   // `KSX_BUS`
    bool signalRows;            // `vor_signal`, `Laut_vor`, `Laut_mikro`, the heading "Störungsanzeige"
    QStringList signalCaptions; // the captions of those three rows
    unsigned faultBoxes;        // visible `ksx_stoer` boxes, bit k for box k
    bool ledTimes;              // `fkt_led`
    KsxKeySet keys;
    KsxInterfaceGroup interfaceGroup;
    QStringList statusCaptions; // of `UStatus` 0, 1, ...; boxes past the list keep their caption
};

// The type of a stored code. A code without an entry, and no choice at all, show only the controls
// every station has.
const KsxStationType& ksxStationType(std::optional<int> code);
