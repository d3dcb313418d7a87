/*
 * Turns a file's name into a path by probing two directories anew at each call; a path comes back
 * even when neither holds the file, so it is no proof of existence.
 */
#include "DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rixam::gui {

QString dataDirectory(const QString& name)
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(program.filePath(QStringLiteral(RIXAM_DATA_FROM_PROGRAM)));
    for (const QString& candidate : {program.path(), installed}) {
        if (QFileInfo::exists(QDir(candidate).filePath(name))) {
            return candidate;
        }
    }
    return installed;
}

QString dataFile(const QString& name)
{
    return QDir(dataDirectory(name)).filePath(name);
}

}  // namespace rixam::gui
