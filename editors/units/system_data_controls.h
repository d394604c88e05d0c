#pragma once

#include <QList>

class CodeList;
class FlagBox;
class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class SystemModel;

// The controls of the system data window, named as the window's users know them. Element k of an
// array is the control named name_k.
struct SystemDataControls {
    CodeList* anlage_ID;
    QLabel* LB_Version;
    QList<CodeList*> BMZ_makro;    // 0, 1: macro of fire-alarm panel input E1, E2
    QList<CodeList*> BMZ_entprell; // 0, 1: their debounce time; hidden
    QList<CodeList*> Benutzer_fkt; // 0..2: macro of the keys F2..F4
    CodeList* mess_zuklus;
    CodeList* mess_start;
    QList<QCheckBox*> CU_Bytes;    // 0..7: option bits; 5..7 hidden
    FlagBox* zeiten_sperren;       // hidden
    QList<QCheckBox*> abschaltung; // 0..7: disturbance groups switched off
    CodeList* abschaltung_ev;
    QList<CodeList*> modus_relais;    // 0..7: control relay k + 1 "Schließer" or "Öffner"
    QList<CodeList*> funkrion_relais; // 0..7: function of control relay k + 1
    QList<QCheckBox*> takt;           // 0..7: control relay k + 1 pulsed
    CodeList* txt_pilotton;
    CodeList* NF_verzoegerung;
    QPushButton* daten_uebernehmen;
    QPushButton* ksx_abbruch;
};

// Creates the controls on the window, fills their lists (the macro lists with the model's labels)
// and lays them out.
SystemDataControls buildSystemDataWindow(QDialog& window, const SystemModel& model);
