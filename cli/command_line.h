#pragma once

#include "cli/exit_status.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

enum class Command {
    Ports,
    Read,
    Write,
    Logbook,
    Measure,
    SendMacros,
    SendGroups,
    SendTimes,
    SendTolerances,
    SetClock,
    Reset,
    ResetLogbook,
    Diff,
    Verify,
    Backups,
};

// What a command does with a file named on the command line.
enum class FileRole { None, Input, Output, OptionalOutput, TwoInputs };

FileRole fileRole(Command command);

struct Invocation {
    Command command = Command::Ports;
    QString port;       // device path or port number; empty when none was given
    QString file;       // the file the command reads or writes, by its FileRole
    QString secondFile; // the other configuration of "diff"
    bool csv = false;
    bool verify = false; // "write --verify": the unit is read and compared afterwards
    bool backup = true;  // read, write: keep a backup of the image (off with --no-backup)
};

// The value of an option given as "--name VALUE" or "--name=VALUE"; advances i past it. Nothing when
// the argument is not this option; an empty text when its value is missing.
std::optional<QString> optionValue(const QStringList& arguments, int& i, const QStringList& names);

// The commands that work without the unit: nothing is sent, no port is opened.
bool worksOffline(Command command);

// Help asked for (status Success, text for stdout) or a usage error (BadInput, text for stderr).
struct ImmediateExit {
    ExitStatus status;
    QString text;
};

// Reads the arguments after the program name. defaultPort (from the environment) stands in when no
// --port is given.
std::variant<Invocation, ImmediateExit> parseCommandLine(const QStringList& arguments,
                                                         const QString& defaultPort);
