#pragma once

#include <QString>

// A pseudo-terminal pair standing in for the serial cable. The unit works the master side; the PC
// opens the slave by its path (or the symbolic link) like any serial device. The unit keeps its own
// descriptor of the slave open, so the PC may close and reopen the port without the line dropping.
class PtyLink {
public:
    PtyLink() = default;
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;
    ~PtyLink();

    // Opens the pair in raw mode with a non-blocking master and, when linkPath is not empty, points a
    // symbolic link there (replacing an earlier link, never another kind of file). Returns an error
    // text, empty on success.
    QString open(const QString& linkPath);
    // Closes both sides and removes the link: the PC sees the device vanish.
    void hangUp();

    bool isOpen() const { return master_ >= 0; }
    int masterFd() const { return master_; }
    const QString& slavePath() const { return slavePath_; }

    // Non-blocking; the number of bytes moved, 0 when none could be, -1 when the line is gone.
    qint64 read(char* buffer, qint64 size);
    qint64 write(const char* bytes, qint64 size);

private:
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
    QString linkPath_;
};
