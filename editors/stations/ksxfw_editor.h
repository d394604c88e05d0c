#pragma once

#include "editors/stations/ksxfw_controls.h"
#include "editors/stations/ksxfw_key_lists.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

class ShowSteps;
class SystemModel;
class TakeOverSteps;
class TypedEntryGuard;

// `KSXFW`: edits the fire-brigade call stations 44..47 (rows of unit_daten) and their labels.
// Opens on station 44 and lays itself out for the type the type list shows; picking a type changes
// nothing in the row until "Übernehmen".
class KsxfwEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFirstStation = 44;
    static constexpr int kLastStation = 47;

    explicit KsxfwEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    static constexpr int kKeys = 3;

    void makeListsEditable();
    void connectReactions();

    // Shows station id (kFirstStation..kLastStation).
    void KSX_Daten_setzen(int id);
    void typ_ansicht_setzen();
    // Choosing another type for key k refills its value list; choosing the type it has keeps its
    // value.
    void keyTypeChosen(int k);
    // Fills the value list of key k for the type it shows.
    void wertliste_fuellen(int k);
    void daten_uebernehmen();
    void zuruecksetzen();

    void showKsxfwColumns(ShowSteps& steps);
    void showFesColumns(ShowSteps& steps);
    void storeKsxfwColumns(TakeOverSteps& steps);
    void storeFesColumns(TakeOverSteps& steps);
    // Key k's type is in column j, its value in column j + 1.
    void showKey(int k, int j, ShowSteps& steps);
    void storeKey(int k, int j, TakeOverSteps& steps);

    std::int16_t& column(int j);

    SystemModel& model_;
    KsxfwControls c_;
    FireKeyValues keyValues_;
    TypedEntryGuard* stationGuard_;
    int station_ = kFirstStation;
    std::array<std::optional<int>, kKeys> valueListFor_{}; // the key type each value list was filled for
    // Whether a pick of the key type has refilled the value list since the station was shown.
    std::array<bool, kKeys> refilledByPick_{};
};
