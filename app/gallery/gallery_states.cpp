#include "app/gallery/gallery_states.h"

#include "ui/code_list.h"
#include "ui/grid_table.h"

#include <QAbstractButton>
#include <QWidget>

namespace {
// Picks entry `position` of the list `listName`, as a click would.
std::function<void(QWidget&)> pick(const char* listName, int position) {
    return [=](QWidget& window) {
        if (auto* list = window.findChild<CodeList*>(QString::fromLatin1(listName)))
            list->choose(position);
    };
}

// Clicks the button or check box `buttonName`.
std::function<void(QWidget&)> press(const char* buttonName) {
    return [=](QWidget& window) {
        if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(buttonName)))
            button->click();
    };
}

// Clicks column 0 of `row` in the grid `gridName`, which chooses the row in the label windows.
std::function<void(QWidget&)> chooseRow(const char* gridName, int row) {
    return [=](QWidget& window) {
        if (auto* grid = window.findChild<GridTable*>(QString::fromLatin1(gridName)))
            emit grid->clicked(row, 0);
    };
}
} // namespace

const std::vector<GalleryState>& galleryStates() {
    static const std::vector<GalleryState> states = {
        {"AMP", "Relais_Unit", pick("GID", 2)},
        {"frm_prio_ls", "129_256", press("bt_umschaltung")},
        {"frm_eingangszuordnung", "129_256", press("bt_umschaltung")},
        {"Makros", "Makro_2", pick("ma_nr", 1)},
        // One state per group of actions that enables the same controls (12 stands for 12..14).
        {"Makros", "Aktion_0", pick("mak_daten_1", 0)},
        {"Makros", "Aktion_1", pick("mak_daten_1", 1)},
        {"Makros", "Aktion_2", pick("mak_daten_1", 2)},
        {"Makros", "Aktion_3", pick("mak_daten_1", 3)},
        {"Makros", "Aktion_4", pick("mak_daten_1", 4)},
        {"Makros", "Aktion_5", pick("mak_daten_1", 5)},
        {"Makros", "Aktion_6", pick("mak_daten_1", 6)},
        {"Makros", "Aktion_7", pick("mak_daten_1", 7)},
        {"Makros", "Aktion_8", pick("mak_daten_1", 8)},
        {"Makros", "Aktion_9", pick("mak_daten_1", 9)},
        {"Makros", "Aktion_10", pick("mak_daten_1", 10)},
        {"Makros", "Aktion_11", pick("mak_daten_1", 11)},
        {"Makros", "Aktion_12", pick("mak_daten_1", 12)},
        // An entry being edited: its fields enabled.
        {"Gong_Schaltzeiten", "Neu", press("bt_neu")},
        {"KSXZ", "Sammelruf", pick("LS_Typ", 3)},
        {"ABPORT", "Gruppe", pick("LS_Typ", 2)},
        {"frm_passwort", "anzeigen", press("Check_frm_passwort")},
        // The demo installation has a station of every type: 48 KSX200 (the window opens on it),
        // 49 KSX10, 50 KSXU-NET, 51 KSXU-KSX, and no station at 54.
        {"KSX200", "KSX10", pick("KSX_id", 1)},
        {"KSX200", "KSXU_NET", pick("KSX_id", 2)},
        {"KSX200", "KSXU_KSX", pick("KSX_id", 3)},
        {"KSX200", "keine", pick("KSX_id", 6)},
        // Fire-brigade stations: 44 KSXFW (the window opens on it), 45 FES, none at 46.
        {"KSXFW", "FES", pick("KSX_id", 1)},
        {"KSXFW", "keine", pick("KSX_id", 2)},
        // Label windows with a row chosen: its number, and the type of a station, beside the text box.
        {"Bez_Bereich", "Bereich_12", chooseRow("Grid_Bez_Bereich", 12)},
        {"Bez_MP3", "MP3_3", chooseRow("Grid_Bez_MP3", 3)},
        {"Bez_KSX", "ID_49", chooseRow("Grid_Bez_KSX", 2)},
        {"Bez_KSXFW", "ID_45", chooseRow("Grid_Bez_KSX", 2)},
    };
    return states;
}
