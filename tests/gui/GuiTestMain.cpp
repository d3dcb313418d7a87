// Runs every window's tests in one headless program.

#include "HelpWindowTest.h"
#include "KeyboardTest.h"
#include "KnowledgeBrowserTest.h"
#include "MainMenuTest.h"
#include "TeachTest.h"
#include "StartWindowTest.h"

#include <QApplication>
#include <QTest>

// Runs six test classes in turn under one QApplication, each object destroyed before the next is
// made, and adds up the failures that qExec returns.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Otherwise a test that closes the last open window would ask the shared application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    int failed = 0;
    {
        rixam::gui::MainMenuTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        rixam::gui::StartWindowTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        rixam::gui::HelpWindowTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        rixam::gui::KeyboardTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        TeachTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        rixam::gui::KnowledgeBrowserTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    // Returns 1 and not the sum, which could wrap to 0 where exit codes are cut to one byte.
    return failed == 0 ? 0 : 1;
}
