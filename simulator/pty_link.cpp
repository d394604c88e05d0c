/*
 * Wraps a pseudo-terminal pair. open creates it raw at 9600 baud, makes the master non-blocking
 * and can link a path to the slave. hangUp undoes all of this, and the destructor calls it. read
 * and write report would-block and interrupted calls as 0 so callers can simply poll.
 */
#include "simulator/pty_link.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyLink::~PtyLink() {
    hangUp();
}

QString PtyLink::open(const QString& linkPath) {
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    if (openpty(&master_, &slave_, name, &raw, nullptr) != 0)
        return QStringLiteral("Pseudo-Terminal kann nicht geöffnet werden: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    // The master is non-blocking so a read or write never stalls the event loop. Close-on-exec
    // keeps both descriptors out of child processes.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    slavePath_ = QString::fromLocal8Bit(name);

    if (linkPath.isEmpty())
        return {};
    const QFileInfo existing(linkPath);
    // isSymLink is asked as well as exists, because a dangling link does not count as existing but
    // must still be replaced.
    if (existing.exists() || existing.isSymLink()) {
        if (!existing.isSymLink()) {
            hangUp();
            return QStringLiteral("%1 existiert und ist keine Verknüpfung; sie wird nicht ersetzt.")
                .arg(linkPath);
        }
        QFile::remove(linkPath);
    }
    if (!QFile::link(slavePath_, linkPath)) {
        hangUp();
        return QStringLiteral("Verknüpfung %1 kann nicht angelegt werden.").arg(linkPath);
    }
    linkPath_ = linkPath;
    return {};
}

void PtyLink::hangUp() {
    // The link is removed only while it is still a symbolic link, so another file put at that path
    // stays.
    if (!linkPath_.isEmpty() && QFileInfo(linkPath_).isSymLink())
        QFile::remove(linkPath_);
    linkPath_.clear();
    for (int* fd : {&master_, &slave_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

qint64 PtyLink::read(char* buffer, qint64 size) {
    const ssize_t count = ::read(master_, buffer, static_cast<size_t>(size));
    if (count >= 0)
        return count;
    return errno == EAGAIN || errno == EINTR ? 0 : -1;
}

qint64 PtyLink::write(const char* bytes, qint64 size) {
    const ssize_t count = ::write(master_, bytes, static_cast<size_t>(size));
    if (count >= 0)
        return count;
    return errno == EAGAIN || errno == EINTR ? 0 : -1;
}
