#include "app/gallery/gallery_states.h"

#include "ui/code_list.h"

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
std::function<void(QWidget&)> click(const char* buttonName) {
    return [=](QWidget& window) {
        if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(buttonName)))
            button->click();
    };
}
} // namespace

const std::vector<GalleryState>& galleryStates() {
    static const std::vector<GalleryState> states = {
        {"AMP", "Relais_Unit", pick("GID", 2)},
        {"KSXZ", "Sammelruf", pick("LS_Typ", 3)},
        {"ABPORT", "Gruppe", pick("LS_Typ", 2)},
        {"frm_passwort", "anzeigen", click("Check_frm_passwort")},
    };
    return states;
}
