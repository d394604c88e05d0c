#pragma once

#include "simulator/request_parser.h"

#include <QFile>
#include <QString>

// What reached the unit, for tests that must know what was sent to it and what was not. One line per
// frame as it is complete: "Steuer 2" for a control frame and its sub-command, "Daten 231 Zeile 5" for
// a unit row, "Daten 232" for another data frame, each with " Prüfsumme falsch" when the sum did not
// match; "Fremde Bytes 17" for bytes that belonged to no whole frame since the line before. Each line
// is on disk once it is written.
class FrameLog {
public:
    // An empty path logs nothing. An error text, empty when the log could be opened.
    QString open(const QString& path);

    void frame(const Request& request);
    // The count of bytes outside frames so far; a line for the new ones.
    void bytesOutsideFrames(qint64 total);

private:
    void write(const QString& line);

    QFile file_;
    qint64 outsideLogged_ = 0;
};
