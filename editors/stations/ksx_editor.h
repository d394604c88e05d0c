#pragma once

#include "editors/stations/ksx_controls.h"
#include "editors/stations/ksx_station_types.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class KsxKeys;
class ShowSteps;
class SystemModel;
class TakeOverSteps;
class TypedEntryGuard;

// `KSX200`: edits the call stations 48..71 (rows of unit_daten) and their labels. Opens on station
// 48 and lays itself out for the type the type list shows; picking a type changes nothing in the
// row until "Übernehmen".
class KsxEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFirstStation = 48;
    static constexpr int kLastStation = 71;

    explicit KsxEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    void connectReactions();

    // Shows station id (kFirstStation..kLastStation).
    void KSX_Daten_setzen(int id);
    void typ_ansicht_setzen();
    void daten_uebernehmen();
    void zuruecksetzen();

    void showColumns(KsxColumns columns, ShowSteps& steps);
    void showDeskColumns(ShowSteps& steps);
    void showNetColumns(ShowSteps& steps);
    void showInterfaceColumns(ShowSteps& steps);
    void storeDeskColumns(TakeOverSteps& steps);
    void storeNetColumns(TakeOverSteps& steps);
    void storeInterfaceColumns(TakeOverSteps& steps);

    std::int16_t& column(int j);

    SystemModel& model_;
    KsxControls c_;
    KsxKeys* keys_;
    TypedEntryGuard* stationGuard_;
    int station_ = kFirstStation;
    std::optional<int> laidOutType_; // the type code the window is laid out for
};
