#pragma once

#include "core/catalogue/catalogue.h"

#include <QString>
#include <vector>

// A unit compared with the current data: only what "Systemdaten schreiben" sends can be expected to
// be the same, so only those areas are compared (see sent_areas).

// The differences between sent (the current data as the write-all sends it, sent_areas::asSent) and
// the unit's image, within the areas the write-all sends at the granted level.
std::vector<Difference> compareSentAreas(const SystemImage& sent, const SystemImage& unit, bool levelThree);

// One line for the user on what such a comparison leaves out.
QString unsentAreasNote(bool levelThree);
