#pragma once

#include <QDialog>
#include <array>

class CodeList;
class GridTable;
class QLabel;
class QLineEdit;
class SystemModel;

// `frm_gruppen`: one group of loudspeaker zones at a time as 8 × 32 cells, zone 8 (k - 1) + r in
// row r of column k. Cells, whole rows, whole columns or all zones are switched by clicks; picking
// another group drops edits that were not taken over. "Übernehmen" stores the shown group into
// gruppendaten and bez_gruppe and keeps the window open.
class GroupsEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kZoneRows = 8;
    static constexpr int kZoneColumns = 32;

    explicit GroupsEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    void buildWindow();
    void setUpGrid();
    void showGroup(int g);
    void onGridClicked(int row, int column);
    void onPointerOverCell(int row, int column);
    void takeOver();

    int shownGroup() const;
    bool zoneSet(int row, int column) const;
    void setZone(int row, int column, bool on);

    SystemModel& model_;
    CodeList* auswahl_gruppe_;
    QLineEdit* txt_bez_;
    QLabel* gr_wert_;
    GridTable* grid_gruppen_;
    // Flag n is shared by row heading n and column heading n; flag 0 belongs to the corner.
    std::array<bool, kZoneColumns + 1> spalten_merker_{};
    // The cell last under the pointer; 0 until the pointer has been over a zone row or column.
    int pointerRow_ = 0;
    int pointerColumn_ = 0;
};
