#pragma once

#include <QString>

class Console;
class SystemModel;

// Reads and checks a whole configuration file and takes it over into the model. Only a file as the
// program writes it is taken: every address 8704..65000 exactly once and in order, nothing but blank
// lines after 65000. Anything else is refused with a message and changes nothing: the tool has no
// image of the unit underneath, so a missing or misplaced address would go out as a default or a
// neighbour's value. Only a regular file is read, so that a pipe or a device cannot hold the tool.
bool loadConfiguration(const QString& path, SystemModel& model, Console& console);

// Whether a file can be saved at path, checked before anything is sent so that an answer the unit
// took a minute to give is not lost at the end.
bool canWriteOutput(const QString& path, Console& console);

// The name of a file as messages show it.
QString shownName(const QString& path);
