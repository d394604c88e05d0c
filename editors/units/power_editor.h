#pragma once

#include <QDialog>
#include <QList>
#include <cstdint>

class CodeList;
class QCheckBox;
class QLabel;
class SystemModel;
class TypedEntryGuard;

// `Power`: edits the power units 33..39 (rows of unit_daten). Opens on unit 33; "Übernehmen"
// writes the shown unit and closes the window.
class PowerEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFirstUnit = 33;
    static constexpr int kLastUnit = 39;

    explicit PowerEditor(SystemModel& model, QWidget* parent = nullptr);

private:
    void buildWindow();
    void showUnit(int n);
    void takeOver();
    void reset();

    std::int16_t& field(int j);

    SystemModel& model_;
    CodeList* unitid_PU_;
    CodeList* pu_typ_;
    CodeList* RI_Wert_;
    QList<QCheckBox*> Check1_;
    QLabel* LB_Version_;
    TypedEntryGuard* unitGuard_ = nullptr;
    TypedEntryGuard* batteryGuard_ = nullptr;
};
