#pragma once

#include "cli/exit_status.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Console;
class Timeline;

// What the tool takes from its surroundings: the clock, where it speaks, the login code (from the
// environment or the terminal) and the port from the environment.
struct CliContext {
    Timeline& timeline;
    Console& console;
    std::function<std::optional<QString>()> loginCode;
    QString defaultPort;
};

// Runs the tool on the arguments after the program name. Everything that can be checked without the
// central unit (arguments, files, the code) is checked before anything is sent.
ExitStatus runCli(const QStringList& arguments, CliContext& context);
