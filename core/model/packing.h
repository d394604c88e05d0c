#pragma once

#include "core/model/system_image.h"

#include <QString>
#include <optional>

class SystemModel;

// A table cell that cannot be stored in one byte of the image.
struct PackError {
    QString table;
    int row;
    int column;
    int value;

    QString message() const; // German, for the user
};

// Image -> working tables and labels. After a system-data response the switching times stay as they
// are (ohne_gongzeiten), since that response does not carry them.
void tabellen_auspacken(SystemModel& model, bool ohne_gongzeiten);

// Working tables and labels -> image. -1 ("not set") unit cells become 0 in table and image. A cell
// outside 0..255 is reported and then nothing is changed, neither the image nor the table.
std::optional<PackError> tabellen_packen(SystemModel& model);

// The image as tabellen_packen would leave it, made on a copy: the model stays as it is. Nothing when
// a cell fits no byte.
std::optional<SystemImage> packedCopy(const SystemModel& model);
