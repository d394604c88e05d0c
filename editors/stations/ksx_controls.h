#pragma once

#include "editors/stations/station_window_head.h"

#include <QList>

class CodeList;
class LabelStore;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls of the call-station window, named as the window's users know them. Element k of an
// array is the control named name_k.
struct KsxControls : StationHeadControls {
    // Settings of the desk stations; KSXU-KSX shows the signal rows and two fault boxes as well.
    QWidget* deskSettings;
    CodeList* KSX_BUS;
    CodeList* vor_signal;
    CodeList* Laut_vor;
    CodeList* Laut_mikro;
    CodeList* fkt_led;
    QLabel* busCaption;
    QList<QLabel*> signalCaptions; // of vor_signal, Laut_vor, Laut_mikro
    QLabel* ledCaption;
    QLabel* faultHeading;        // "Störungsanzeige"
    QList<QCheckBox*> ksx_stoer; // 0..7: bit k of column 3; boxes 4..7 are never shown

    // Keys: the six macro keys of a KSX200 beside its keypad, or the ten keys of a KSX10.
    QWidget* keys;
    QWidget* macroKeys;
    QWidget* functionKeys;
    QList<CodeList*> tast_fkt;    // 0..5
    QList<CodeList*> funktion_10; // 0..9; 9 is the talk key "sprechen"
    QList<CodeList*> index_10;    // 0..9; the talk key has no value, 9 is never shown

    // The interface units KSXU-NET and KSXU-KSX.
    QWidget* interfaceSettings;      // "Prio Max.:" .. "Eingangsempfindlichkeit:"
    QWidget* interfaceRows;          // the status column and the eight relay and input rows
    QList<QWidget*> relayInputCells; // everything of interfaceRows but the status column
    CodeList* UPrioMax;
    CodeList* UPrioMin;
    CodeList* UVolSig;
    CodeList* UVolInt;
    CodeList* UEntprellein;
    CodeList* UEntprellkurz;
    QList<QCheckBox*> UStatus;      // 0..7: bit k of column 7
    QList<QCheckBox*> URelaisTakt;  // 0..7: relay k + 1, bit k of column 9
    QList<QCheckBox*> URelaisModus; // 0..7: relay k + 1, bit k of column 10
    QList<CodeList*> UFktRelais;    // 0..7: relay k + 1, column 11 + k
    QList<QCheckBox*> UUBWEA;       // 0..7: input k + 1, bit k of column 20
    QList<CodeList*> UMakroEingang; // 0..7: input k + 1, column 22 + k
};

// Creates the controls on the window, fills their lists and lays them out.
KsxControls buildKsxWindow(QDialog& window, const LabelStore& labels);
