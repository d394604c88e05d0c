#pragma once

#include "cli/exit_status.h"

#include <QStringList>

class Console;

// "report": the hand-over report of a configuration file as PDF. It talks to no central unit and
// needs no display, but its fonts need a QGuiApplication, so it runs as a program of its own.
namespace report_command {
inline constexpr const char* kName = "report";
// The command's line in the tool's overview.
inline constexpr const char* kOverview = "report DATEI.cfg -o DATEI.pdf";
inline constexpr const char* kSummary = "Übergabebericht als PDF schreiben, ohne Zentrale";

// Whether the program's arguments name this command (an option --port and its value before it are
// passed over, as the parser of the other commands does). Asked before any application exists.
bool isAsked(int argc, char** argv);

// Reads the arguments after the program name, checks both files and writes the report. Needs a
// QGuiApplication.
ExitStatus run(const QStringList& arguments, Console& console);

// The program around run(): a QGuiApplication on the offscreen platform, whatever the environment
// names, so that no display is needed.
int runProgram(int argc, char** argv);
} // namespace report_command
