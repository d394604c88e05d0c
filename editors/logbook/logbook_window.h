#pragma once

#include <QDialog>

class GridTable;
class SystemModel;

// `Logbuch`: the central unit's logbook decoded into a grid, read from and written to a .log file.
// It never talks to the central unit; only loading a file changes the entries.
class LogbookWindow : public QDialog {
    Q_OBJECT
public:
    explicit LogbookWindow(SystemModel& model, QWidget* parent = nullptr);

private:
    void buildWindow();
    void buildGrid();
    void fillGrid();
    void load();
    void save();

    SystemModel& model_;
    GridTable* grid_log_;
};
