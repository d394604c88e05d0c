#pragma once

#include <QList>

class CodeList;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of the amplifier unit window, named as the window's users know them. Element k of
// an array is the control named name_k.
struct AmpControls {
    CodeList* unitid;
    CodeList* GID;
    QLabel* LB_Version;
    QPushButton* Command1; // "Zurücksetzen"
    QPushButton* beenden_amp;
    QPushButton* Daten_uebernehmen;

    QList<CodeList*> LSID;             // 0..3: lines 1-4, 5-8, 9-12, 13-16
    QList<QCheckBox*> Check1;          // 0..15: end-of-line supervision of line k + 1
    QList<QCheckBox*> Check2;          // 0..15: earth-fault supervision of line k + 1
    QList<CodeList*> routing;          // 0..15: amplifier feeding line k + 1
    QList<QLineEdit*> txt_bez_bereich; // 0..15: zone label of line k + 1

    QList<CodeList*> linierel; // 0..7: zone of zone relay k + 1
    QList<CodeList*> priorel;  // 0..7: priority of zone relay k + 1
    QList<CodeList*> Typrel;   // 0..7: relay type, bit k, shown in the row of zone relay 8 - k
    QList<QCheckBox*> impa;    // 0..7: zone relay k + 1 on while circuit A is measured
    QList<QCheckBox*> impb;

    CodeList* Ein_ID;
    QList<QCheckBox*> eubw;            // 0..7: supervision of input k + 1
    QList<QCheckBox*> eakt;            // 0..7: input k + 1 active high
    QList<QLineEdit*> txt_bez_eingang; // 0..7: label of input k + 1 of the card

    QList<CodeList*> EV_NR; // amplifier number of EV 1, EV 2
    QList<CodeList*> EV1;   // 0..5: source, gain, volume, bass, treble, pilot level of EV 1
    QList<CodeList*> EV2;
    QList<CodeList*> HAV_NR;   // standby assignment of EV 1, EV 2
    QList<CodeList*> HAV_PRIO; // standby priority of EV 1, EV 2
    QList<CodeList*> MUZone;   // music zone of EV 1, EV 2
    QList<QLabel*> lb_nf;      // 0..4 and 5..9: gain .. pilot captions of EV 1 and EV 2; 10..13 the rest
    QList<QLabel*> lb_ueber;   // standby captions: 0, 1 of EV 1, 2, 3 of EV 2

    CodeList* Pilot_mess;
    CodeList* datentprellung;
};

// Creates the controls on the window, fills their lists and lays them out.
AmpControls buildAmpWindow(QDialog& window);
