#include "editors/stations/ksx_key_lists.h"

#include "core/model/labels.h"
#include "ui/code_list.h"
#include "ui/list_entries.h"
#include "ui/window_builder.h"

namespace {
constexpr int kZones = 256;
constexpr int kGroups = 50;
constexpr int kKeyMacros = 250; // a key reaches only the first 250 macros

const QStringList kNoValue = {"-"};

enum FunctionType { Keine, Bereich, Gruppe, Sammelruf, Funktion, Pgs, Anzeige };
} // namespace

void fillKeyValues(CodeList& list, const KeyValueList& values) {
    list.setEntries(values.entries, WindowBuilder::kLabelChars, values.coding);
    list.setEnabled(values.enabled);
    if (values.firstChosen)
        list.choose(0);
}

const QStringList& FunctionKeyValues::typeTexts() {
    static const QStringList texts = {"keine",    "Bereich", "Gruppe", "Sammelruf",
                                      "Funktion", "PGS",     "Anzeige"};
    return texts;
}

FunctionKeyValues::FunctionKeyValues(const LabelStore& labels)
    : zones_(labelEntries(labels, LabelKind::Bereich, 1, kZones))
    , groups_(labelEntries(labels, LabelKind::Gruppe, 1, kGroups))
    , macros_(labelEntries(labels, LabelKind::Makro, 1, kKeyMacros)) {}

KeyValueList FunctionKeyValues::forType(std::optional<int> type) const {
    static const QStringList displays = {"Sprachalarm", "Ferienschaltung", "Eingang aktiv", "E1/E2 aktiv"};
    const ListCoding plusOne = ListCoding::positionPlusOne();
    switch (type.value_or(-1)) {
    case Keine:
        return {kNoValue, plusOne, false, true};
    case Bereich:
        return {zones_, ListCoding::position(), true, true};
    case Gruppe:
    case Pgs:
        return {groups_, plusOne, true, true};
    case Sammelruf:
        return {kNoValue, ListCoding::position(), false, true};
    case Funktion:
        return {macros_, plusOne, true, true};
    case Anzeige:
        return {displays, plusOne, true, true};
    default:
        return {{}, plusOne, true, false};
    }
}
