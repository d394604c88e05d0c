#pragma once

#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>
#include <vector>

class CodeList;
class LabelStore;
class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class ShowSteps;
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

// The entry of types (in the order of the type list) that stands for a stored code. A code without
// an entry, and no choice at all, get unknown.
template <typename StationType>
const StationType& stationTypeOf(const std::vector<StationType>& types, const QVector<int>& codes,
                                 std::optional<int> code, const StationType& unknown) {
    const qsizetype found = code ? codes.indexOf(*code) : -1;
    return found >= 0 ? types.at(static_cast<std::size_t>(found)) : unknown;
}

// The window's title, the station row, the window's own body and the button row. The window takes
// the size of the controls its station type shows.
void layOutStationWindow(QDialog& window, const WindowBuilder& b, const QString& title,
                         const StationHeadControls& c, QLayout* body);

// Picking a station of first..last in KSX_id shows it; the buttons take over, reset and close.
void connectStationHead(QDialog& window, const StationHeadControls& c, int first, int last,
                        const std::function<void(int)>& showStation, const std::function<void()>& takeOver,
                        const std::function<void()>& reset);

// Shows the stored priority in KSX_Prio. Priority 0 shows as no choice; no station can have it, so
// it is reported for checking.
void showPriority(const StationHeadControls& c, int stored, ShowSteps& steps);

// The label lists both station windows offer (station_lists::noneInStations() first); they follow the label
// editors, so they are made each time a window opens.
struct StationLabelLists {
    QStringList mp3Files;
    QStringList macros;

    explicit StationLabelLists(const LabelStore& labels);
};
