#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// A state of an editor window that changes its layout (a station type, a macro action, the other
// half of a selector window), brought about as a user would: the gallery shows each one as well.
struct GalleryState {
    const char* windowName;
    const char* stateName; // appended to the picture's name
    std::function<void(QWidget& window)> bringAbout;
};

const std::vector<GalleryState>& galleryStates();
