#pragma once

#include <QList>

class CodeList;
class GridTable;
class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// The controls of the switching-time window, named as the window's users know them.
struct SwitchingTimeControls {
    GridTable* grid_gong;
    CodeList* hour;           // gzdaten_1: "0".."23", "keine"
    CodeList* minute;         // gzdaten_2: "0".."59"
    QList<QCheckBox*> Check1; // element k - 1 is weekday k (Monday = 1), named Check1_k
    CodeList* macro;          // gzdaten_4: the macro labels; position p is macro p + 1
    QList<QWidget*> editing;  // enabled only while an entry is edited, the lists and boxes above

    QPushButton* bt_neu;
    QPushButton* daten_aendern;
    QPushButton* br_loeschen;
    QPushButton* bt_alle_loeschen;
    QPushButton* WTage;
    QPushButton* datei_waehlen;
    QPushButton* datei_speichern;
    QPushButton* xls_schreiben;
    QPushButton* beende_schaltzeiten;
    QLabel* currentFile; // in the frame "aktuelle Datei"
};

// Creates the controls on the window, fills the lists that hold no labels and lays them out.
SwitchingTimeControls buildSwitchingTimeWindow(QDialog& window);
