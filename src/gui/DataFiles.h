#pragma once

#include <QString>

namespace rixam::gui {

// Where the program's own files (the animations, the help document) are:
// beside the program in the build tree, or, when installed, in the data
// directory as seen from the program's (../share/rixam with the usual
// install directories).
// The first of those directories that holds `name`; the installed one when
// neither does.
QString dataFile(const QString& name);

// The directory dataFile() found `name` in.
QString dataDirectory(const QString& name);

}  // namespace rixam::gui
