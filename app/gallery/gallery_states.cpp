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
} // namespace

const std::vector<GalleryState>& galleryStates() {
    static const std::vector<GalleryState> states = {
        {"AMP", "Relais_Unit", pick("GID", 2)},
        // The demo installation has a station of every type: 48 KSX200 (the window opens on it),
        // 49 KSX10, 50 KSXU-NET, 51 KSXU-KSX, and no station at 54.
        {"KSX200", "KSX10", pick("KSX_id", 1)},
        {"KSX200", "KSXU_NET", pick("KSX_id", 2)},
        {"KSX200", "KSXU_KSX", pick("KSX_id", 3)},
        {"KSX200", "keine", pick("KSX_id", 6)},
        // Fire-brigade stations: 44 KSXFW (the window opens on it), 45 FES, none at 46.
        {"KSXFW", "FES", pick("KSX_id", 1)},
        {"KSXFW", "keine", pick("KSX_id", 2)},
    };
    return states;
}
