#pragma once

#include "core/model/system_image.h"

#include <QString>

// What names an installation wherever the program lists or files one (a report's footer, a backup):
// its object and its project from "Grunddaten" ("Rathaus Nordst. · P-2025-017"), either alone when
// the other is empty, as the window `Anlagen_Daten` shows them; empty when both are.
QString installationName(const SystemImage& image);
