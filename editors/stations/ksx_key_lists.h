#pragma once

#include "ui/list_coding.h"

#include <QStringList>
#include <optional>

class CodeList;
class LabelStore;

// The value list a key gets for its function: the entries, the rule by which their positions stand
// for stored values, whether the user can choose from it, and whether its first entry is chosen
// as soon as it is filled.
struct KeyValueList {
    QStringList entries;
    ListCoding coding;
    bool enabled;
    bool firstChosen;
};

// Refills a key's value list; what it showed before is gone.
void fillKeyValues(CodeList& list, const KeyValueList& values);

// The value lists of the function types of the KSX10 keys (station_lists::functionKeyTypes(), the
// stored code is the position in that list). Zones are stored as zone - 1, so all 256 fit into the
// byte; the other numbered values as themselves.
class FunctionKeyValues {
public:
    explicit FunctionKeyValues(const LabelStore& labels);

    // No function chosen, or a code without a type, gives an empty list.
    KeyValueList forType(std::optional<int> type) const;

private:
    QStringList zones_;
    QStringList groups_;
    QStringList macros_;
};
