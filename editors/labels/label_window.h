#pragma once

#include "core/model/labels.h"

#include <QDialog>
#include <optional>

class GridTable;
class QLabel;
class QLineEdit;
class SystemModel;
struct LabelWindowKind;

// The label editors `Bez_Bereich`, `Bez_Eingang`, ... : one window for every label array, with the
// array's own rows, headings and captions. It edits the labels in the store directly; the image
// follows at the next packing.
class LabelWindow : public QDialog {
    Q_OBJECT
public:
    LabelWindow(SystemModel& model, LabelKind labels, QWidget* parent = nullptr);

private:
    void buildWindow();
    void setUpGrid();
    void fillGrid();
    void fitGrid();
    void choose(int row);
    void takeOver();
    void resetLabels();
    int labelColumn() const;
    QString& label(int row) const;

    SystemModel& model_;
    const LabelWindowKind& kind_;
    GridTable* grid_;
    QLabel* lbl_ID_;
    QLabel* z_ID_;
    QLabel* lbl_Typ_;
    QLineEdit* bezeichnung_anpassen_;
    std::optional<int> chosenRow_;
};
