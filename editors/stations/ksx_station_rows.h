#pragma once

#include <QStringList>

class CodeList;
class LabelStore;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class WindowBuilder;

// The rows both station windows share: the station, its type, priority, label and software version
// at the top, and the three buttons at the bottom.
QHBoxLayout* stationRow(const WindowBuilder& b, CodeList* id, CodeList* type, CodeList* priority,
                        QLineEdit* label, QLabel* version);
QHBoxLayout* buttonRow(QPushButton* reset, QPushButton* close, QPushButton* takeOver);

// The label lists both station windows offer ("keine" first); they follow the label editors, so they
// are made each time a window opens.
struct StationLabelLists {
    QStringList mp3Files;
    QStringList macros;

    explicit StationLabelLists(const LabelStore& labels);
};
