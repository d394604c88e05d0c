#pragma once

#include "core/catalogue/catalogue_windows.h"
#include "core/model/system_image.h"

#include <QStringList>
#include <vector>

// A key of a station (or an input of a KSXU-NET) with what it starts, in the texts its window shows:
// "Taste 1" with {"Gong"}, {"Bereich", "EG Foyer"} or {"Sammelruf"}. A value the key's function takes
// none of is left out.
struct StationKey {
    QString name;
    QStringList texts;
};

// The keys of call station 48..71 (window KSX200) or fire-brigade station 44..47 (window KSXFW) that
// the layout of the station's type shows; none for "keine" and for a type code without a layout.
std::vector<StationKey> stationKeys(const SystemImage& image, CatalogueWindowId window, int station);
