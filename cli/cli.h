#pragma once

#include "cli/exit_status.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Console;
class Interruption;
class Timeline;

// What the tool takes from its surroundings: the clock, where it speaks, the login code (from the
// environment or the terminal), the port from the environment, and the signals that stop it (none
// when nothing can).
struct CliContext {
    Timeline& timeline;
    Console& console;
    std::function<std::optional<QString>()> loginCode;
    QString defaultPort;
    Interruption* interruption = nullptr;
    // Where `read` and `write` keep their backups and `backups` looks; empty: no backups are kept
    // (the tool run inside a test).
    QString backupFolder = {};
};

// Runs the tool on the arguments after the program name. Everything that can be checked without the
// central unit (arguments, files, the code) is checked before anything is sent.
ExitStatus runCli(const QStringList& arguments, CliContext& context);
