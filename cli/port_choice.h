#pragma once

#include "cli/exit_status.h"

#include <QString>
#include <variant>

class Console;

// The device to talk to: a path as given, or the device of a port number as "ports" lists them.
// A missing choice is a usage error; a number that stands for no device is a port failure.
std::variant<QString, ExitStatus> chosenDevice(const QString& port, Console& console);

// Prints the serial devices with their port numbers, "1 (/dev/ttyUSB0)", one a line.
ExitStatus listPorts(Console& console);
