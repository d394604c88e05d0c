/*
 * Writes the frame log the header describes: open truncates the file and keeps it unbuffered,
 * frame turns each completed request into one line, and bytesOutsideFrames logs only the growth of
 * the parser's running count. Each entry point does nothing while no file is open.
 */
#include "simulator/frame_log.h"

#include "core/protocol/frames.h"

QString FrameLog::open(const QString& path) {
    if (path.isEmpty())
        return {};
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return QStringLiteral("%1 kann nicht geschrieben werden.").arg(path);
    return {};
}

void FrameLog::frame(const Request& request) {
    if (!file_.isOpen())
        return;
    QString line;
    if (request.code == frames::befehl_steuer)
        line = QStringLiteral("Steuer %1").arg(request.subCommand());
    else if (request.code == frames::befehl_unit && !request.payload.isEmpty())
        line = QStringLiteral("Daten %1 Zeile %2")
                   .arg(request.code)
                   .arg(static_cast<std::uint8_t>(request.payload.at(0)));
    else
        line = QStringLiteral("Daten %1").arg(request.code);
    if (!request.checksumOk)
        line += QStringLiteral(" Prüfsumme falsch");
    write(line);
}

void FrameLog::bytesOutsideFrames(qint64 total) {
    // The total is cumulative, so repeated calls with no new junk write nothing: totals of 17, 17
    // and then 20 give lines for 17 and 3.
    if (!file_.isOpen() || total == outsideLogged_)
        return;
    write(QStringLiteral("Fremde Bytes %1").arg(total - outsideLogged_));
    outsideLogged_ = total;
}

void FrameLog::write(const QString& line) {
    file_.write((line + QLatin1Char('\n')).toUtf8());
}
