#pragma once

#include <QDialog>
#include <QList>

class CodeList;
class QLabel;
class QPushButton;
class SystemModel;

// The two windows that show one value per zone or per input in 256 selectors, 128 at a time, and
// write them straight into systemdaten.
enum class SelectorWindowKind {
    ZonePriority,    // `frm_prio_ls`: priority 0..99 of zones 1..256
    InputAssignment, // `frm_eingangszuordnung`: macro 1..255 (0: none) started by inputs 1..256
};

// Both kinds are one window that differs only by its image area, entries, captions and spacing.
// Every opening reads all 256 values from the image; "Übernehmen" stores all 256, whichever half
// is shown, and closes; "Abbruch Schließen" closes without storing.
class ZoneSelectorWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSelectors = 256;
    static constexpr int kRowsPerHalf = 16;
    static constexpr int kColumns = 8;

    ZoneSelectorWindow(SystemModel& model, SelectorWindowKind kind, QWidget* parent = nullptr);

private:
    void showValue(CodeList& selector, int value);
    void showHalf(bool second);
    void takeOver();

    SystemModel& model_;
    int firstAddress_;
    QList<CodeList*> ls_prio_; // selector i: zone or input i + 1
    QList<QLabel*> lbl_zeile_; // label r: the numbers of selectors 8r .. 8r + 7
    QPushButton* bt_umschaltung_;
    bool secondHalf_ = false;
};
