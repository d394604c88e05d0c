#pragma once

#include <QList>
#include <array>

class CodeList;
class FlagBox;
class GridTable;
class QAction;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of the macro window, named as the window's users know them.
struct MacroControls {
    static constexpr int kFields = 14;

    GridTable* grid_makro;
    CodeList* ma_nr;
    // Element f is the list of field f, named mak_daten_f; fields 4, 7, 9 and 14 have none.
    std::array<CodeList*, kFields + 1> mak_daten{};
    FlagBox* kontakt;         // ticked: field 4 holds 0
    QList<QCheckBox*> Check1; // element k - 1 is control relay k, named Check1_k (k = 1..8)
    FlagBox* Sprachalarm;
    QList<CodeList*> AUX_wahl; // 0..3: Bus 1..4
    QLineEdit* txt_bez;
    // Element 0 is the caption of the number, element f the caption of field f.
    QList<QLabel*> captions;

    QPushButton* daten_aendern;
    QPushButton* ma_loeschen;
    QPushButton* bt_zuruecksetzen;
    QPushButton* beende_makro;
    QPushButton* datei_waehlen; // hidden; reached through the "Datei" menu
    QPushButton* datei_speichern;
    QLabel* currentFile; // in the frame "aktuelle Datei"
};

// Creates the controls on the window, fills the lists that hold no labels and lays them out.
MacroControls buildMacroWindow(QDialog& window);
