#pragma once

#include "core/files/config_file.h"

#include <QByteArray>
#include <QString>
#include <optional>

class Console;
class OutputFile;
class SystemModel;

// The content of a file named on the command line; nothing, after a message saying why, when it
// cannot be read. Only a regular file is read, so that a pipe or a device cannot hold the tool.
std::optional<QByteArray> readInputFile(const QString& path, Console& console);

// A configuration file read onto current; whether its addresses are complete and in order is for the
// caller to judge. Nothing, after a message saying why, when it cannot be read or is malformed.
std::optional<config_file::Loaded> readConfigurationFile(const QString& path, const SystemImage& current,
                                                         Console& console);

// Reads and checks a whole configuration file and takes it over into the model. Only a file as the
// program writes it is taken: every address 8704..65000 exactly once and in order, nothing but blank
// lines after 65000. Anything else is refused with a message and changes nothing: the tool has no
// image of the unit underneath, so a missing or misplaced address would go out as a default or a
// neighbour's value.
bool loadConfiguration(const QString& path, SystemModel& model, Console& console);

// Whether a file can be saved at path, checked before anything is sent so that an answer the unit
// took a minute to give is not lost at the end.
bool canWriteOutput(const OutputFile& output, Console& console);

// The name of a file as messages show it.
QString shownName(const QString& path);
