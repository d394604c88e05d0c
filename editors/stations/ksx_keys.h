#pragma once

#include "editors/stations/ksx_key_lists.h"

#include <QList>
#include <QObject>
#include <QVector>
#include <cstdint>
#include <functional>
#include <optional>

class CodeList;
class LabelStore;
class ShowSteps;
class TakeOverSteps;
struct KsxControls;

// Column j (1..288) of the station row being shown or taken over.
using StationColumn = std::function<std::int16_t&(int j)>;

// The keys of the desk stations: the six macro keys of a KSX200 (columns 5..10) and the function
// keys 1..9 of a KSX10 (function types in columns 17..25, values in 27..35). Every desk station's
// row holds both sets, whichever of them its window shows. Choosing another function for a key
// refills its value list, by the user's and by the program's choice alike; choosing the function it
// has keeps its value.
class KsxKeys : public QObject {
public:
    static constexpr int kMacroKeys = 6;
    static constexpr int kFunctionKeys = 9; // the tenth key always talks and is not stored

    // A child of the window, so that it outlives the controls it reacts to.
    KsxKeys(const KsxControls& controls, const LabelStore& labels, QObject* window);

    // Fills the value list of function key k for the function it shows and chooses its first value.
    void wertliste_fuellen(int k);
    // The same for every function key, whatever its list holds.
    void refillValueLists();

    void showMacroKeys(const StationColumn& column, ShowSteps& steps);
    void showFunctionKeys(const StationColumn& column, ShowSteps& steps);
    void store(const StationColumn& column, TakeOverSteps& steps);

private:
    void functionChosen(int k);

    QList<CodeList*> tast_fkt_;
    QList<CodeList*> funktion_10_;
    QList<CodeList*> index_10_;
    FunctionKeyValues values_;
    QVector<std::optional<int>> filledFor_; // the function each value list was filled for
};
