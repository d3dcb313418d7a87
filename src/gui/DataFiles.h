#pragma once

#include <QString>

namespace rixam::gui {

// Where the program's own files (the animations, the help document) are:
// beside the program in the build tree, or in ../share/rixam when installed.
// The first of those directories that holds `name`; the installed one when
// neither does.
QString dataFile(const QString& name);

// The directory dataFile() found `name` in.
QString dataDirectory(const QString& name);

}  // namespace rixam::gui
