#pragma once

#include <QStringList>
#include <QVector>
#include <functional>

class CodeList;
class LabelStore;
class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class WindowBuilder;

// The controls of the rows both station windows share: the station, its type, priority, label and
// software version at the top, and the three buttons at the bottom.
struct StationHeadControls {
    CodeList* KSX_id;
    CodeList* GID;
    CodeList* KSX_Prio;
    QLineEdit* txt_bez;
    QLabel* LB_Version;
    QPushButton* bt_zuruecksetzen;
    QPushButton* ksx_abbruch;
    QPushButton* daten_uebernehmen;
};

// The first controls of a station window. The type list shows typeTexts for typeCodes.
void createStationHead(const WindowBuilder& b, const QStringList& stations, const QStringList& typeTexts,
                       const QVector<int>& typeCodes, int typeChars, StationHeadControls& c);

// The window's title, the station row, the window's own body and the button row. The window takes
// the size of the controls its station type shows.
void layOutStationWindow(QDialog& window, const WindowBuilder& b, const QString& title,
                         const StationHeadControls& c, QLayout* body);

// Picking a station of first..last in KSX_id shows it; the buttons take over, reset and close.
void connectStationHead(QDialog& window, const StationHeadControls& c, int first, int last,
                        const std::function<void(int)>& showStation, const std::function<void()>& takeOver,
                        const std::function<void()>& reset);

// The label lists both station windows offer ("keine" first); they follow the label editors, so they
// are made each time a window opens.
struct StationLabelLists {
    QStringList mp3Files;
    QStringList macros;

    explicit StationLabelLists(const LabelStore& labels);
};
