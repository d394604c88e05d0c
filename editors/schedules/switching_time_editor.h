#pragma once

#include "editors/schedules/switching_time_controls.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class SystemModel;

// `Gong_Schaltzeiten`: the weekly schedule of switching times, sorted by time of day, one entry at a
// time edited under the grid. Works on gongzeiten and reads the macro labels; every command writes
// the table at once. Opening the window sorts the table.
class SwitchingTimeEditor : public QDialog {
    Q_OBJECT
public:
    explicit SwitchingTimeEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    void connectReactions();
    std::uint8_t& field(int e, int f);

    // Sorts the table and shows it.
    void showGrid();
    // Enables the entry fields while entry e is edited; none disables them.
    void setEditing(std::optional<int> e);
    void editEntry(int e);
    void endEditing();

    void neu();
    void uebernehmen();
    void loeschen();
    void alleLoeschen();
    void wochentage();
    void dateiWaehlen();
    void dateiSpeichern();
    void excelExport();

    SystemModel& model_;
    SwitchingTimeControls c_;
    std::optional<int> current_; // the entry being edited
};
