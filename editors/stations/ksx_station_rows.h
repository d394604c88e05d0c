#pragma once

class CodeList;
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
