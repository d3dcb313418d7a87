/*
 * Takes a non-blocking flock on the lock file and keeps the descriptor open, since closing it
 * gives up the lock.
 */
#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace rixam::gui {

namespace {

QString defaultLockFile()
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        runtime = QDir::tempPath();
    }
    return QDir(runtime).filePath(QStringLiteral("rixam.lock"));
}

}  // namespace

SingleInstance::SingleInstance(QString lockFile)
    : m_lockFile(lockFile.isEmpty() ? defaultLockFile() : std::move(lockFile))
{
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool SingleInstance::acquire()
{
    // A second flock through a new descriptor would clash with the lock already held, so a
    // repeated call ends here.
    if (m_fd >= 0) {
        return true;
    }
    const QByteArray path = QFile::encodeName(m_lockFile);
    // O_CLOEXEC keeps the descriptor out of programs started from this one, which could otherwise
    // hold the lock after it ends.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return true;  // no place for the lock: nothing to tell the copies apart by
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

}  // namespace rixam::gui
