#pragma once

#include "core/model/system_image.h"

#include <QString>

// What names an installation in the list of backups: the first text of its "Grunddaten" (window
// `Anlagen_Daten`) that is not empty, as that window shows it; empty when all six are.
QString installationName(const SystemImage& image);

// The name as part of a file name: characters that a file name cannot hold, or that some systems
// refuse (/ \ : * ? " < > | and control characters), become "_"; blanks and dots at the ends go.
QString fileNamePart(const QString& name);
