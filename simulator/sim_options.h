#pragma once

#include "simulator/central_unit.h"
#include "simulator/transmitter.h"

#include <QString>
#include <QStringList>
#include <variant>

struct SimOptions {
    QString linkPath;
    QString imagePath; // empty: the demo installation
    QString dumpPath;
    QString logPath; // empty: no log of the frames received
    CentralUnit::Codes codes;
    bool lineRate = false;
    AnswerFaults answerFaults;
    LineFaults lineFaults;
    qint64 hangupAfterBytes = -1; // bytes in both directions, then the line drops
    qint64 lateStartAckMs = -1;   // acknowledge the start command of a write this late; -1: never
};

struct OptionsOutcome {
    int exitCode;   // 0 after --help, 2 for a usage error
    QString output; // help text for stdout, or the German error for stderr
};

// Reads the command line (arguments()[0] is the program). Either options to run with, or what to
// print before exiting.
std::variant<SimOptions, OptionsOutcome> parseSimOptions(const QStringList& arguments);
