#include "QtDialogs.h"

#include "rixam/Version.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rixam"));
    QApplication::setApplicationVersion(rixam::gui::toQString(rixam::kVersion));
    return 0;
}
