#pragma once

#include "core/model/labels.h"

#include <QString>
#include <vector>

class SystemModel;

// Which rows of a label window stand for objects the installation has.
enum class LabelRows {
    All,
    DefinedMacros, // a macro whose action (field 1 in makrodaten) is not 0
    Stations,      // a unit whose type (field 1 in unit_daten) is not 0; adds the "Typ" column
};

// The text the "Typ" column shows for a unit type.
struct StationTypeText {
    int code;
    const char* text;
};

// The eight label windows are one window; a member differs from the others only in these.
struct LabelWindowKind {
    LabelKind labels;
    const char* windowName;
    const char* caption;
    const char* gridName;
    int rows;
    const char* numberHeading; // column 0
    int numberTwips;
    const char* idCaption; // `lbl_ID` before a row is chosen; the chosen number follows after a blank
    LabelRows shownRows;   // Stations comes with stationTypes
    int firstNumber;       // the number column 0 shows in row 1: an object number, or a unit for stations
    const std::vector<StationTypeText>* stationTypes; // the "Typ" column of the station windows
    bool showsChosenRow;                              // `z_ID` beside `lbl_ID`
    bool lastRowCurrent;                              // the last row is the grid's current row at load

    bool hasTypeColumn() const { return shownRows == LabelRows::Stations; }
    int number(int row) const { return firstNumber + row - 1; }
    bool isShown(const SystemModel& model, int row) const;
    // Empty for a type the window has no text for.
    QString typeText(const SystemModel& model, int row) const;
};

// Every label array has exactly one window.
const LabelWindowKind& labelWindowKind(LabelKind labels);
