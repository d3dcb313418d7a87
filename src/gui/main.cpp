/*
 * Starts Qt and hands its argument list to the desktop program, whose result becomes the exit
 * code.
 */
#include "DesktopProgram.h"

#include "util/TextFile.h"

#include <QApplication>

int main(int argc, char** argv)
{
    rixam::textfile::letWritesFailPastTheFileSizeLimit();
    QApplication application(argc, argv);
    return rixam::gui::runDesktopProgram(QApplication::arguments());
}
