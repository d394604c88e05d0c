#pragma once

#include "editors/stations/ksx_key_lists.h"

#include <QStringList>
#include <QVector>
#include <optional>

class LabelStore;

// The key types of the fire-brigade stations and their value lists.
class FireKeyValues {
public:
    static const QStringList& typeTexts();
    static const QVector<int>& typeCodes();

    explicit FireKeyValues(const LabelStore& labels);

    // By the stored type code. Codes the type list has no entry for keep their value shown: 3 and
    // 4 over "-", higher codes over the numbers 0..code.
    KeyValueList forType(std::optional<int> type) const;

private:
    QStringList zones_;
    QStringList groups_;
};
