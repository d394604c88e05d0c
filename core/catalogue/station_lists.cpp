/*
 * Holds the fixed texts and codes of the station windows' lists as function-local statics, so each
 * list is built on first use and callers share one object by reference. A texts list and its codes
 * vector line up by position, so callStationTypes()[i] has code callStationTypeCodes()[i], and
 * "KSX10" is 7.
 */
#include "core/catalogue/station_lists.h"

namespace station_lists {
const QStringList& callStationTypes() {
    static const QStringList texts = {"keine", "KSX200", "KSX10", "KSXU-NET", "KSXU-KSX"};
    return texts;
}

const QVector<int>& callStationTypeCodes() {
    static const QVector<int> codes = {0, 6, 7, 12, 13};
    return codes;
}

const QStringList& faultDisplays() {
    static const QStringList texts = {"LED", "Summer", "Anzeige", "Funkt. blinken"};
    return texts;
}

const QStringList& netStatusBoxes() {
    // Captions " -" name no box, and boxNames in station_fields turns them into empty names, so
    // checkedBits shows such a set bit as "Bit k". Bit 1 reads "FES-Port".
    static const QStringList texts = {" -", " FES-Port", " KSX BUS-2", " -", " -", " -", " -", " -"};
    return texts;
}

const QStringList& interfaceStatusBoxes() {
    // There are only seven captions, so bit 7 of a KSXU-KSX has none and reads "Bit 7".
    static const QStringList texts = {" -",
                                      " -",
                                      " Aktivierung BUS-2",
                                      " Aktivierung USB",
                                      " Aktivierung Summer",
                                      " Aktivierung AUX",
                                      " Überwachung USB"};
    return texts;
}

// Position is the code, so "Funktion" is 4, and functionKeyValue shows its value over macros
// 1..250.
const QStringList& functionKeyTypes() {
    static const QStringList texts = {"keine",    "Bereich", "Gruppe", "Sammelruf",
                                      "Funktion", "PGS",     "Anzeige"};
    return texts;
}

const QStringList& keyDisplays() {
    static const QStringList texts = {"Sprachalarm", "Ferienschaltung", "Eingang aktiv", "E1/E2 aktiv"};
    return texts;
}

const QStringList& noKeyValue() {
    // stationKeys drops a key's value when it shows this entry.
    static const QStringList texts = {"-"};
    return texts;
}

const QStringList& fireStationTypes() {
    static const QStringList texts = {"keine", "KSXFW", "FES"};
    return texts;
}

const QVector<int>& fireStationTypeCodes() {
    // Codes 4 and 11 are the kKsxfw and kFes layouts in station_fields.
    static const QVector<int> codes = {0, 4, 11};
    return codes;
}

const QStringList& ksxfwFunctions() {
    static const QStringList texts = {"Alarm aus aktivieren", "Summer"};
    return texts;
}

const QStringList& fesFunctions() {
    static const QStringList texts = {"Aktivierung FES", "Aktivierung Bus 2"};
    return texts;
}

const QStringList& fireKeyTypes() {
    static const QStringList texts = {"nicht belegt", "Bereich", "Gruppe", "Generalruf"};
    return texts;
}

const QVector<int>& fireKeyTypeCodes() {
    // Type code 5 is "Generalruf", and codes 3 and 4 have no text here.
    static const QVector<int> codes = {0, 1, 2, 5};
    return codes;
}

const QString& noneInStations() {
    static const QString text = QStringLiteral("keine");
    return text;
}

const QStringList& noInputMacro() {
    static const QStringList texts = {"kein"};
    return texts;
}
} // namespace station_lists
