#pragma once

#include <QStringList>

namespace rixam::gui {

// The desktop program from its command line to its end: reads the options
// and the settings, opens the data directory, refuses a second copy, shows
// the main menu and runs the event loop of the QApplication that must
// exist. Returns the program's exit status: 0 at its end, 1 when another
// copy runs, 2 for a wrong option, an unusable directory or settings.
int runDesktopProgram(const QStringList& arguments);

}  // namespace rixam::gui
