#pragma once

#include <QStringList>
#include <QVector>
#include <algorithm>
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

// The same with the type list made of types, an entry with a code and a text each, in their order.
template <typename StationType>
void createStationHead(const WindowBuilder& b, const QStringList& stations,
                       const std::vector<StationType>& types, int typeChars, StationHeadControls& c) {
    QStringList texts;
    QVector<int> codes;
    for (const StationType& type : types) {
        texts << type.text;
        codes << type.code;
    }
    createStationHead(b, stations, texts, codes, typeChars, c);
}

// The entry of types that stands for a stored code. A code without an entry, and no choice at all,
// get unknown.
template <typename StationType>
const StationType& stationTypeOf(const std::vector<StationType>& types, std::optional<int> code,
                                 const StationType& unknown) {
    const auto found =
        std::find_if(types.begin(), types.end(), [&](const StationType& type) { return code == type.code; });
    return found != types.end() ? *found : unknown;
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

// The label lists both station windows offer ("keine" first); they follow the label editors, so they
// are made each time a window opens.
struct StationLabelLists {
    QStringList mp3Files;
    QStringList macros;

    explicit StationLabelLists(const LabelStore& labels);
};
