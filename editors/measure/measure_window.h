#pragma once

#include <QDialog>
#include <QList>

class GridTable;
class ProtocolSession;
class QLayout;
class QLineEdit;
class SystemModel;

// `Messwerte_Toleranzen`: the impedances of the 512 loudspeaker circuits and the editing of their
// tolerances. Reading the values and sending the tolerances are the session's transfers; the window
// itself only ever writes tolerances into messwerte.
class MeasureWindow : public QDialog {
    Q_OBJECT
public:
    MeasureWindow(SystemModel& model, ProtocolSession& session, QWidget* parent = nullptr);

private:
    void buildWindow();
    void buildMenu(QLayout& layout);
    void setUpGrid();
    void fillList();
    void choose(int row, int column);
    void takeOver();
    void exportCircuits();

    SystemModel& model_;
    ProtocolSession& session_;
    GridTable* grid_mess_;
    // 0: record of the chosen circuit (hidden), 1: its tolerance being edited, 2: the circuit's name.
    QList<QLineEdit*> Text1_;
};
