#pragma once

// The one Qt application of the benchmarks that time windows.

#include <QApplication>

#include <cstdlib>

namespace rixam::bench {

inline QApplication& application()
{
    // Headless unless a display is asked for.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    static int argc = 1;
    static char name[] = "rixam_bench";
    static char* argv[] = {name, nullptr};
    // Left to the end of the process: destroyed among the statics, after
    // Qt's own globals, it would crash the run on its way out.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace rixam::bench
