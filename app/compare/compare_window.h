#pragma once

#include "app/compare/comparison.h"

#include <QDialog>
#include <vector>

class CodeList;
class QLabel;
class SystemModel;
class TextRowList;

// `Vergleich`: the fields in which the current data differ from another installation, grouped by
// window, record and field, with a column per side headed by its source. A list chooses the window
// whose differences are shown; "Als CSV speichern" saves the rows shown; a double click opens the
// editor window of the field at its record, and the comparison follows what was changed there.
// Showing a comparison changes nothing in the model.
class CompareWindow : public QDialog {
    Q_OBJECT
public:
    // current: the current data packed into an image of their own.
    CompareWindow(SystemModel& model, const SystemImage& current, Comparison comparison,
                  QWidget* parent = nullptr);

private:
    void buildWindow();
    void compare(const SystemImage& current);
    void fillWindowChoice();
    // The window whose differences alone are shown; none while all are.
    const CatalogueWindowId* chosenWindow() const;
    void showDifferences();
    void saveCsv();
    void openField(int row);

    SystemModel& model_;
    Comparison comparison_;
    std::vector<Difference> differences_;
    std::vector<const Difference*> shown_;
    // The windows the choice offers after "Alle Fenster", by their place in the list.
    std::vector<CatalogueWindowId> windows_;

    CodeList* windowChoice_ = nullptr;
    QLabel* count_ = nullptr;
    TextRowList* list_ = nullptr;
};
