#pragma once

#include <QStringList>
#include <QVector>

// The texts of the lists and check boxes of the call-station, fire-brigade and input windows. The
// windows and the field catalogue take them from here, so that both always show a value alike.
namespace station_lists {
// KSX200 window: `GID` (column 1) with its codes.
const QStringList& callStationTypes();
const QVector<int>& callStationTypeCodes();
// `ksx_stoer` 0..3, under "Störungsanzeige".
const QStringList& faultDisplays();
// `UStatus` 0..7 of a "KSXU-NET", and 0..6 of a "KSXU-KSX" (its box 7 keeps the caption " -").
const QStringList& netStatusBoxes();
const QStringList& interfaceStatusBoxes();
// KSX10 keys: `funktion_10` (code = position); `index_10` of "Anzeige"; `index_10` of the
// functions that take no value.
const QStringList& functionKeyTypes();
const QStringList& keyDisplays();
const QStringList& noKeyValue();

// KSXFW window: `GID` (column 1) with its codes; `ksxfw_stoer` 0 and 1 of each type.
const QStringList& fireStationTypes();
const QVector<int>& fireStationTypeCodes();
const QStringList& ksxfwFunctions();
const QStringList& fesFunctions();
// `tasten_typ` with its codes.
const QStringList& fireKeyTypes();
const QVector<int>& fireKeyTypeCodes();

// The entry for no chime and no macro before the labels in the lists of both station windows.
const QString& noneInStations();

// Input assignment: the entry for no macro before "1" .. "255".
const QStringList& noInputMacro();
} // namespace station_lists
