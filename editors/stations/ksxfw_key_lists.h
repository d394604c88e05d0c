#pragma once

#include "editors/stations/ksx_key_lists.h"

#include <QStringList>
#include <optional>

class LabelStore;

// The value lists of the key types of the fire-brigade stations (station_lists::fireKeyTypes() with
// their codes).
class FireKeyValues {
public:
    explicit FireKeyValues(const LabelStore& labels);

    // By the stored type code. Codes the type list has no entry for keep their value shown: 3 and
    // 4 over "-", higher codes over the numbers 0..code.
    KeyValueList forType(std::optional<int> type) const;

private:
    QStringList zones_;
    QStringList groups_;
};
