#pragma once

#include "editors/stations/station_window_head.h"

#include <QList>

class CodeList;
class LabelStore;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls of the fire-brigade call-station window, named as the window's users know them.
// Element k of an array is the control named name_k.
struct KsxfwControls : StationHeadControls {
    QWidget* settings; // the frame of the rows below
    CodeList* KSX_BUS;
    CodeList* vor_signal;
    CodeList* Laut_vor;
    CodeList* Laut_mikro;
    CodeList* dauer_vorsignal;
    CodeList* laut_pilot;
    CodeList* laut_aux;
    CodeList* warnsignal;
    CodeList* V_warnsignal;
    CodeList* raeumungssignal;
    CodeList* V_raeumungssignal;
    // Each row's caption and control, by the type element that shows them.
    QList<QWidget*> busRow;
    QList<QWidget*> chimeRow;
    QList<QWidget*> volumeRows;
    QList<QWidget*> signalRows;

    QWidget* functions;            // "Funktionen"
    QList<QCheckBox*> ksxfw_stoer; // 0..7: bit k of the function column; only 0 and 1 are shown

    QGroupBox* keys;               // "Standardtasten", or "Alarmierungsbereich" with key 3 alone
    QList<QWidget*> otherKeyCells; // everything of keys but key 3's lists
    QList<CodeList*> tasten_typ;   // 0..2: type of key k + 1
    QList<CodeList*> tast_wert;    // 0..2: value of key k + 1
    CodeList* alarm_taste_wert;    // macro of the ALARM key
};

// Creates the controls on the window, fills their lists and lays them out.
KsxfwControls buildKsxfwWindow(QDialog& window, const LabelStore& labels);
