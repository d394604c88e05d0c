#pragma once

#include <QString>
#include <functional>
#include <memory>

class Console;
class Timer;
class Timeline;

// One line for a terminal: a bar, the percentage, the bytes and the time left at the rate so far,
// then the label, e.g. "[#########-----------]  45 %  23456/52998 Bytes  noch 0:31  Systemdaten lesen".
// The byte count is clamped to the total; the time left is unknown until bytes have moved.
QString progressLine(qint64 done, qint64 total, qint64 elapsedMs, const QString& label);

// Shows the progress of one transfer while it runs, if the console shows progress at all. The counter
// tells how many bytes have moved since the transfer began.
class TransferProgress {
public:
    static constexpr int kRefreshMs = 250;

    TransferProgress(Console& console, Timeline& timeline, QString label, qint64 totalBytes,
                     std::function<qint64()> counter);
    ~TransferProgress();
    TransferProgress(const TransferProgress&) = delete;
    TransferProgress& operator=(const TransferProgress&) = delete;

    // What the transfer is doing right now, shown instead of the label.
    void setDetail(const QString& detail);

private:
    void show();

    Console& console_;
    Timeline& timeline_;
    QString label_;
    QString detail_;
    qint64 total_;
    std::function<qint64()> counter_;
    qint64 startedAtMs_;
    std::unique_ptr<Timer> refresh_;
};
