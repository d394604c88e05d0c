#pragma once

#include <QString>

class Console;
class SystemModel;

// Reads and checks a whole configuration file and takes it over into the model. A file that is
// malformed, or that ends before the last address, is refused with a message and changes nothing:
// the tool has no image of the unit underneath, so the missing addresses would go out as defaults.
bool loadConfiguration(const QString& path, SystemModel& model, Console& console);

// Whether a file can be written at path, checked before anything is sent so that an answer the unit
// took a minute to give is not lost at the end.
bool canWriteOutput(const QString& path, Console& console);
