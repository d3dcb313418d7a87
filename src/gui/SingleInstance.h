#pragma once

#include <QString>

namespace rixam::gui {

// Keeps a second copy of the program from running for the same user: an
// exclusive lock on a file in the user's runtime directory, held while the
// program runs. The system drops the lock when the process ends in any way,
// so a crashed copy never keeps the next one from starting.
class SingleInstance {
public:
    // `lockFile` empty: rixam.lock in the user's runtime directory.
    explicit SingleInstance(QString lockFile = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this is the only copy; it stays so until this object goes.
    // False when another copy holds the lock. Without a place for the lock
    // file every copy may run.
    bool acquire();

    const QString& lockFile() const { return m_lockFile; }

private:
    QString m_lockFile;
    int m_fd = -1;
};

}  // namespace rixam::gui
